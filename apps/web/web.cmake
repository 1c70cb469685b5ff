# The page: the reader compiled to WebAssembly on the web host, the page's own files, and the
# sample issue, all in one folder that any static web server can serve.
set(QRX09_SITE_DIR ${CMAKE_BINARY_DIR}/site CACHE PATH "Where the page is built")
set(QRX09_SAMPLE_TOOL "" CACHE FILEPATH
    "A qrx09-tool built for this machine, which writes the sample issue")
# A measurement: ASYNCIFY's instrumentation only on the way to a wait (see below).
option(QRX09_ASYNCIFY_ONLY "Instrument only the functions on the way to a wait" OFF)

file(GLOB QRX_WEB_SOURCES CONFIGURE_DEPENDS src/platform/web/*.cpp apps/web/*.cpp)
add_executable(qrx09_web ${QRX_WEB_SOURCES})
target_link_libraries(qrx09_web PRIVATE qrx_core)
set_target_properties(qrx09_web PROPERTIES OUTPUT_NAME qrx09 SUFFIX .js
                                           RUNTIME_OUTPUT_DIRECTORY ${QRX09_SITE_DIR})
target_link_options(
  qrx09_web PRIVATE -sASYNCIFY -sINVOKE_RUN=0 -sENVIRONMENT=web -sEXIT_RUNTIME=0
  "-sEXPORTED_FUNCTIONS=_main,_web_run,_web_is_saved_text_name,_web_downs_to_text,_web_text_pages,_web_menu_rows,_web_reading_words"
  "-sEXPORTED_RUNTIME_METHODS=ccall,FS" -lidbfs.js)
# ASYNCIFY need only instrument the functions on the way from web_run to a wait (dynCall_* for
# the calls inside try blocks): the list names every one of them. That makes the .wasm a fifth
# smaller, but the optimiser inlines some of them into others (it warns of each name it finds
# no more), and which ones changes with the code, so the page is built with all of them.
if(QRX09_ASYNCIFY_ONLY)
  target_link_options(qrx09_web PRIVATE
                      "-sASYNCIFY_ONLY=@${CMAKE_SOURCE_DIR}/apps/web/asyncify_only.json")
endif()
set_property(TARGET qrx09_web APPEND PROPERTY LINK_DEPENDS
             ${CMAKE_SOURCE_DIR}/apps/web/asyncify_only.json)

set(QRX_PAGE_FILES index.html page.js page.css words.js layout.js said.js aloud.js address.js)
set(QRX_PAGE_COPIES)
foreach(f ${QRX_PAGE_FILES})
  add_custom_command(
    OUTPUT ${QRX09_SITE_DIR}/${f}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/apps/web/site/${f} ${QRX09_SITE_DIR}/${f}
    DEPENDS ${CMAKE_SOURCE_DIR}/apps/web/site/${f}
    VERBATIM)
  list(APPEND QRX_PAGE_COPIES ${QRX09_SITE_DIR}/${f})
endforeach()
add_custom_target(web_page ALL DEPENDS ${QRX_PAGE_COPIES})

# The cross-built tool cannot run here, so the sample and the icon come from a native one. The
# site holds only what the page uses: the stamp that says the sample is written stays outside
# (and an earlier build's stamp inside goes).
if(NOT QRX09_SAMPLE_TOOL)
  message(FATAL_ERROR "QRX09_SAMPLE_TOOL: give the path of a native qrx09-tool")
endif()
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/sample-written.stamp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QRX09_SITE_DIR}/sample
  COMMAND ${QRX09_SAMPLE_TOOL} sample ${QRX09_SITE_DIR}/sample
  COMMAND ${CMAKE_COMMAND} -E rm -f ${QRX09_SITE_DIR}/sample/written.stamp
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/sample-written.stamp
  DEPENDS ${QRX09_SAMPLE_TOOL}
  COMMENT "Writing the sample issue for the page"
  VERBATIM)
add_custom_target(web_sample ALL DEPENDS ${CMAKE_BINARY_DIR}/sample-written.stamp)
# The favicon: the program's icon.
add_custom_command(
  OUTPUT ${QRX09_SITE_DIR}/favicon.png
  COMMAND ${QRX09_SAMPLE_TOOL} icon 32 ${QRX09_SITE_DIR}/favicon.png
  DEPENDS ${QRX09_SAMPLE_TOOL}
  COMMENT "Drawing the page's icon"
  VERBATIM)
add_custom_target(web_icon ALL DEPENDS ${QRX09_SITE_DIR}/favicon.png)

if(QRX09_BENCH)
  include(${CMAKE_SOURCE_DIR}/bench/web/web_bench.cmake)
endif()
