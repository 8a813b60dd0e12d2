# Run after a test executable is built: lists its tests and writes a ctest file that adds one
# ctest test per test suite (filter "Suite.*"), so that `ctest -j` spreads the suites over the
# cores. A value-parameterised suite ("Instance/Suite") is split into its cases: such suites
# hold the long per-type runs.
#   cmake -DEXE=... -DAREA=... -DOUT=... -DTIMEOUT=... -P ListSuites.cmake
execute_process(COMMAND "${EXE}" --gtest_list_tests
                OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed: ${status}")
endif()

set(script "")
macro(add_one name filter)
  string(APPEND script
    "add_test([=[${AREA}/${name}]=] [=[${EXE}]=] [=[--gtest_filter=${filter}]=])\n"
    "set_tests_properties([=[${AREA}/${name}]=] PROPERTIES ENVIRONMENT [=[QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0]=] TIMEOUT ${TIMEOUT})\n")
endmacro()

# (The last MATCHES of a condition sets CMAKE_MATCH_1: test the suite before the line.)
string(REPLACE "\n" ";" lines "${listing}")
set(suite "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "[ ]*#.*$" "" line "${line}")
  if(line MATCHES "^([^ ].*)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    if(NOT suite MATCHES "/")
      add_one("${suite}" "${suite}.*")
    endif()
  elseif(suite MATCHES "/" AND line MATCHES "^  ([^ ]+)$")
    add_one("${suite}.${CMAKE_MATCH_1}" "${suite}.${CMAKE_MATCH_1}")
  endif()
endforeach()
file(WRITE "${OUT}" "${script}")
