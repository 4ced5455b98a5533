#include "platform/web/web_storage.h"

#include <emscripten.h>

namespace sb {

namespace {

EM_JS(void, sb_mount_save_folder, (const char* folder), {
    var path = UTF8ToString(folder); if (path.endsWith("/")) path = path.slice(0, -1);
    var refuse = function(why) {
        console.warn("switchback: progress cannot be kept in this browser (" + why + ")");
        Module._sb_storage_ready(0);
    };
    Module.sbSaveFolder = path;
    Module.sbFlushes = 0;
    try {
        if (typeof indexedDB === "undefined" || !indexedDB) return refuse("no IndexedDB");
        FS.mkdir(path);
        FS.mount(IDBFS, {}, path);
    } catch (e) {
        return refuse(e && e.message || e);
    }
    FS.syncfs(true, function(err) {
        if (err) return refuse(err && err.message || err);
        Module._sb_storage_ready(1);
        // Without this the browser may clear the save when it runs short of room.
        var storage = navigator.storage;
        if (!storage || !storage.persist) return;
        storage.persisted().then(function(kept) { return kept || storage.persist(); }).then(function(kept) {
            Module.sbPersisted = kept;
            // Asked at every start (an installed app may be granted it later), told once.
            var told = "switchback.persistRefusedTold";
            try { if (kept || localStorage.getItem(told)) return; localStorage.setItem(told, "1"); } catch (e) {}
            if (Module.onNotice)
                Module.onNotice("persist", "This browser may clear your progress when it runs short of room. " +
                                           "Add Switchback to your home screen to keep it.");
        }, function() {});
    });
});

EM_JS(void, sb_flush_save_folder, (), {
    if (!Module.sbSaveFolder) return;
    if (Module.sbFlushing) { Module.sbFlushAgain = true; return; }
    Module.sbFlushing = true;
    FS.syncfs(false, function(err) {
        // Cleared before the queued flush starts, which would otherwise find a write running and
        // only queue itself again.
        Module.sbFlushing = false;
        if (err) console.warn("switchback: could not keep progress (" + (err && err.message || err) + ")");
        else Module.sbFlushes++;
        if (Module.sbFlushAgain) { Module.sbFlushAgain = false; _sb_flush_again(); }
    });
});

}  // namespace

void MountSaveFolder() { sb_mount_save_folder(kWebSaveFolder); }

void FlushSaveFolder() { sb_flush_save_folder(); }

}  // namespace sb

// Exported with C linkage so the JavaScript callback can start the queued flush by name.
extern "C" EMSCRIPTEN_KEEPALIVE void sb_flush_again() { sb::FlushSaveFolder(); }
