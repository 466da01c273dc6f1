# The web page, built with emscripten through emcmake: included by the root
# CMakeLists in place of the desktop program. It builds the toolkit-free
# libraries, giflib from its source, the page (src/web) and, with BUILD_TESTING,
# the libraries' tests, run under node.
enable_language(C)

# The shared code catches exceptions (a picture of too many colours, memory
# that runs out), which emscripten leaves uncaught unless told.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

add_subdirectory(third_party)
add_subdirectory(src)

include(CTest)
if(BUILD_TESTING)
  # GoogleTest built from its sources, as Debian's googletest package installs them.
  set(TRAJECTOIRE_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
  if(EXISTS ${TRAJECTOIRE_GOOGLETEST_SOURCE}/CMakeLists.txt)
    set(gtest_disable_pthreads ON CACHE BOOL "WebAssembly without threads" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${TRAJECTOIRE_GOOGLETEST_SOURCE} googletest EXCLUDE_FROM_ALL)
    # Node of 18 and later has a fetch that emscripten's loader takes for a
    # browser's, and fails with on a file path.
    find_program(NODE_JS_EXECUTABLE NAMES nodejs node REQUIRED)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${NODE_JS_EXECUTABLE};--no-experimental-fetch")
    # The tests read the desktop's files in tests/data and write scratch files: node's own file system.
    add_link_options(-sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
    add_subdirectory(tests)
  else()
    message(STATUS "GoogleTest's sources not found in ${TRAJECTOIRE_GOOGLETEST_SOURCE}: the tests are not built")
  endif()
endif()
