#!/usr/bin/env bash
# Holds the layer map: fails when a library calls into one of ours it does not link (an
# arrow the build does not declare), or when code outside the platform includes the
# platform's internals.
#   check_layers.sh NM MANIFEST SOURCE_DIR STAMP
# MANIFEST has a line a library: name, archive, then the names of the libraries it links.
set -euo pipefail
export LC_ALL=C
nm_tool=$1 manifest=$2 root=$3 stamp=$4
failed=0

# ---- Link arrows ------------------------------------------------------------------------
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
while read -r name archive deps; do
    # Strong definitions own a symbol; weak ones (inline functions, templates) are copies.
    "$nm_tool" -g --defined-only "$archive" 2>/dev/null > "$tmp/nm.$name"
    awk -v lib="$name" 'NF == 3 && $2 ~ /^[TDBR]$/ { print $3, lib }' "$tmp/nm.$name" >> "$tmp/owners"
    awk 'NF == 3 { print $3 }' "$tmp/nm.$name" | sort -u > "$tmp/defined.$name"
    "$nm_tool" -g --undefined-only "$archive" 2>/dev/null | awk '{ print $NF }' | sort -u > "$tmp/needed.$name"
    echo "$name $deps" >> "$tmp/deps"
done < "$manifest"
sort -u -k1,1 "$tmp/owners" -o "$tmp/owners"

while read -r name _; do
    comm -23 "$tmp/needed.$name" "$tmp/defined.$name" > "$tmp/missing.$name"
    join "$tmp/missing.$name" "$tmp/owners" > "$tmp/uses.$name" || true
done < "$manifest"

# What each library may call: what it links and, through those, all below them; a library
# above it ("up:") only where it names one, not what that one links.
awk -v out="$tmp" '
    {
        down[$1] = ""; up[$1] = ""
        for (i = 2; i <= NF; ++i) {
            if ($i ~ /^up:/) up[$1] = up[$1] " " substr($i, 4)
            else down[$1] = down[$1] " " $i
        }
    }
    END {
        for (lib in down) {
            delete seen; n = split(down[lib], todo, " "); reach = up[lib]
            while (n > 0) {
                d = todo[n--]
                if (d in seen || d == "") continue
                seen[d] = 1; reach = reach " " d
                m = split(down[d], more, " ")
                for (k = 1; k <= m; ++k) todo[++n] = more[k]
            }
            print lib reach > (out "/reach." lib)
        }
    }' "$tmp/deps"

while read -r name _; do
    read -r -a reach < "$tmp/reach.$name"
    while read -r symbol owner; do
        [ "$owner" = "$name" ] && continue
        allowed=0
        for r in "${reach[@]:1}"; do [ "$r" = "$owner" ] && allowed=1 && break; done
        if [ $allowed -eq 0 ]; then
            echo "layers: $name calls $owner ($(echo "$symbol" | c++filt)) but does not link it: link it in src/CMakeLists.txt if the arrow is meant" >&2
            failed=1
        fi
    done < "$tmp/uses.$name"
done < "$manifest"

# ---- The platform's internals -----------------------------------------------------------
# Outside the platform (and its own tests), only the public headers of src/platform and
# each backend's entry are included. The desktop backend's entry takes the GL preparations
# the window's start-up makes on a thread of its own; the headless one, the software sound card.
entries='platform/headless/headless_port.h platform/audio/software_mixer.h platform/audio/wav_file.h platform/sdl/desktop_backend.h platform/gl/mesh_preparation.h platform/gl/ui_prepared.h platform/web/web_backend.h platform/web/web_storage.h'
while IFS=: read -r file line text; do
    header=$(echo "$text" | sed -E 's/.*#include "([^"]+)".*/\1/')
    [ -f "$root/src/$header" ] || continue  # a test helper of the same folder name
    case " $entries " in *" $header "*) continue ;; esac
    echo "layers: ${file#"$root"/}:$line includes $header, which is the platform's own" >&2
    failed=1
done < <(grep -rnE '#include "platform/[a-z_]+/' "$root/src" "$root/tests" --include='*.cpp' --include='*.h' \
         | grep -vE "^$root/(src|tests)/platform/")
# The platform names no game class.
while IFS=: read -r file line text; do
    echo "layers: ${file#"$root"/}:$line: the platform includes ${text#*#include } from above it" >&2
    failed=1
done < <(grep -rnE '#include "[a-z_]+/' "$root/src/platform" --include='*.cpp' --include='*.h' | grep -vE '#include "platform/')

[ $failed -eq 0 ] || exit 1
touch "$stamp"
