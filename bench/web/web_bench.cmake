# The browser's side of the benchmarks: the page benchmark as WebAssembly, in bench-site/.
add_executable(page_bench_web ${CMAKE_SOURCE_DIR}/bench/web/page_bench_web.cpp)
target_include_directories(page_bench_web PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(page_bench_web PRIVATE qrx_core)
set_target_properties(page_bench_web PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY
                                                           ${CMAKE_BINARY_DIR}/bench-site)
# Instrumented for ASYNCIFY as the page is (by the page's list, of which it links a part), so
# the drawing runs the page's code.
qrx_asyncify(page_bench_web)
target_link_options(page_bench_web PRIVATE -sINVOKE_RUN=0 -sENVIRONMENT=web
                    "-sEXPORTED_FUNCTIONS=_main,_bench_page" "-sEXPORTED_RUNTIME_METHODS=ccall,FS")
add_custom_command(
  TARGET page_bench_web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/bench/web/bench.html
          ${CMAKE_BINARY_DIR}/bench-site/bench.html
  VERBATIM)
