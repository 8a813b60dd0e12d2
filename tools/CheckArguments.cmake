# Every tool answers --help with its usage on standard output and does nothing else (no file
# written, nothing measured or printed besides), and refuses an unknown option with exit
# status 2. Run by ctest: cmake -DTOOLS_DIR=... -DWORK_DIR=... -DTOOLS=a,b,c -P this file.

string(REPLACE "," ";" TOOLS "${TOOLS}")
foreach(tool IN LISTS TOOLS)
  set(dir "${WORK_DIR}/${tool}")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")

  execute_process(COMMAND "${TOOLS_DIR}/${tool}" --help
                  WORKING_DIRECTORY "${dir}" TIMEOUT 60
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(SEND_ERROR "${tool} --help: exit status ${status}\n${err}")
  endif()
  string(FIND "${out}" "usage: ${tool}" at)
  if(NOT at EQUAL 0)
    message(SEND_ERROR "${tool} --help does not begin with its usage:\n${out}")
  endif()
  if(NOT err STREQUAL "")
    message(SEND_ERROR "${tool} --help wrote to standard error:\n${err}")
  endif()
  # What each tool prints when it works: a JSON problem, a measurement, a timing, a picture.
  string(REGEX MATCH "\"type\":|idle wait of [0-9]|[0-9] statements of|(^|\n)saved " ran
         "${out}${err}")
  if(ran)
    message(SEND_ERROR "${tool} --help did some work besides:\n${out}")
  endif()
  file(GLOB written "${dir}/*")
  if(written)
    message(SEND_ERROR "${tool} --help wrote files: ${written}")
  endif()

  execute_process(COMMAND "${TOOLS_DIR}/${tool}" --no-such-option 1 2 3
                  WORKING_DIRECTORY "${dir}" TIMEOUT 60
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 2)
    message(SEND_ERROR "${tool} --no-such-option: exit status ${status}, not 2\n${out}${err}")
  endif()
  if(NOT err MATCHES "unknown option")
    message(SEND_ERROR "${tool} --no-such-option does not name the fault:\n${err}")
  endif()
  file(GLOB written "${dir}/*")
  if(written)
    message(SEND_ERROR "${tool} --no-such-option wrote files: ${written}")
  endif()
endforeach()
