# Run as a script after the browser build links: names the build's version after what its
# files hold, writes the service worker that keeps them, and puts a gzip copy beside each
# file a browser would fetch compressed.
#   cmake -DSITE=<folder> -DSW_TEMPLATE=<sw.js.in> -P web_site.cmake
set(files index.html manifest.webmanifest switchback.js switchback.wasm switchback.data
          icon-192.png icon-512.png icon-maskable-192.png icon-maskable-512.png apple-touch-icon.png)
set(hashes "")
set(listed "\"./\"")
foreach(f ${files})
  if(NOT EXISTS "${SITE}/${f}")
    message(FATAL_ERROR "web site: ${f} is missing from ${SITE}")
  endif()
  file(SHA256 "${SITE}/${f}" h)
  string(APPEND hashes "${f}:${h}\n")
  string(APPEND listed ", \"${f}\"")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 SB_SITE_VERSION)
set(SB_SITE_FILES "${listed}")
configure_file("${SW_TEMPLATE}" "${SITE}/sw.js" @ONLY)

# Images are compressed already.
foreach(f index.html manifest.webmanifest switchback.js switchback.wasm switchback.data sw.js)
  execute_process(COMMAND gzip -9 -n -k -f "${SITE}/${f}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "web site: could not gzip ${f}")
  endif()
endforeach()
file(WRITE "${SITE}/version.txt" "${SB_SITE_VERSION}\n")
