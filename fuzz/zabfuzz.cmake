# Included by the top-level CMakeLists.txt. The fuzzers need clang's libFuzzer
# while the program is built with g++, so fuzz/ is a project of its own, built
# along with the program when a clang++ that links libFuzzer is found; each
# fuzzer then runs as a test for a short, bounded time from its seeds in
# fuzz/corpus/<name>. Without such a clang a test named fuzzers says so.

find_program(ZAB_FUZZ_CXX NAMES clang++-14 clang++)
if(ZAB_FUZZ_CXX AND NOT ZAB_FUZZ_PROBED STREQUAL ZAB_FUZZ_CXX)
  set(probe ${CMAKE_BINARY_DIR}/fuzzprobe)
  file(WRITE ${probe}/probe.cpp
    "#include <cstddef>\n#include <cstdint>\n"
    "extern \"C\" int LLVMFuzzerTestOneInput(const uint8_t *, size_t) { return 0; }\n")
  execute_process(COMMAND ${ZAB_FUZZ_CXX} -fsanitize=fuzzer,address,undefined
    ${probe}/probe.cpp -o ${probe}/probe
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(rc EQUAL 0)
    set(ZAB_FUZZ_WORKS TRUE CACHE INTERNAL "")
  else()
    set(ZAB_FUZZ_WORKS FALSE CACHE INTERNAL "")
  endif()
  set(ZAB_FUZZ_PROBED ${ZAB_FUZZ_CXX} CACHE INTERNAL "")
endif()

if(NOT ZAB_FUZZ_CXX OR NOT ZAB_FUZZ_WORKS)
  # Not silently gone: a test that says why it cannot run (and fails under CI).
  message(STATUS "No clang++ with libFuzzer: fuzz tests skipped")
  add_test(NAME fuzzers COMMAND ${ZAB_SKIP_STATUS} --skip
    "no clang++ with libFuzzer (packages clang, libclang-rt-dev)")
  set_tests_properties(fuzzers PROPERTIES SKIP_RETURN_CODE 77)
  return()
endif()

include(ExternalProject)
ExternalProject_Add(zabfuzz
  SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}
  BINARY_DIR ${CMAKE_BINARY_DIR}/fuzz
  CMAKE_ARGS -DCMAKE_CXX_COMPILER=${ZAB_FUZZ_CXX} -DQt6_DIR=${Qt6_DIR}
  BUILD_ALWAYS TRUE
  INSTALL_COMMAND "")

foreach(name fuzz_inifile fuzz_titlebadge fuzz_searchurl)
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND}
    -DFUZZER=${CMAKE_BINARY_DIR}/fuzz/${name}
    -DSEEDS=${CMAKE_CURRENT_LIST_DIR}/corpus/${name}
    -DWORK=${CMAKE_BINARY_DIR}/fuzz/run/${name}
    -DSECONDS=15
    -P ${CMAKE_CURRENT_LIST_DIR}/runfuzzer.cmake)
  set_tests_properties(${name} PROPERTIES TIMEOUT 120)
endforeach()
