#pragma once
// The save folder of a browser: an IndexedDB-backed folder, read in before the game starts
// and written back after every save, so a reload or a closed tab keeps the progress.

namespace sb {

inline constexpr const char* kWebSaveFolder = "/persist/";
// Where play goes on when the browser refuses storage: memory only, gone with the tab.
inline constexpr const char* kWebMemoryFolder = "/memory/";

// Mounts the folder and reads what IndexedDB holds into it, then calls the exported
// `sb_storage_ready(persistent)`: 1 when the folder is there, 0 when storage was refused.
void MountSaveFolder();
// Writes the folder back to IndexedDB. One write runs at a time; a save during one queues
// exactly one more, so the last save always lands.
void FlushSaveFolder();

}  // namespace sb
