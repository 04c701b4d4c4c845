# Golden files compiled into a program, for the checks that run where the
# source tree cannot be read (the host simulator under Wine). The bytes come
# from the files at configure time; changing a file reconfigures.
#
# stats_embed_golden(HEADER NAMESPACE NAME FILE [NAME FILE ...]) writes HEADER
# with `inline const char NAME[]`, the file's exact bytes and a final NUL, in
# namespace NAMESPACE.
function(stats_embed_golden header namespace)
  set(body "")
  set(pairs ${ARGN})
  list(LENGTH pairs count)
  math(EXPR last "${count} - 1")
  foreach(at RANGE 0 ${last} 2)
    math(EXPR file_at "${at} + 1")
    list(GET pairs ${at} name)
    list(GET pairs ${file_at} file)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(READ ${file} hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1', " bytes "${hex}")
    file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${file})
    string(APPEND body "// ${shown}\ninline const char ${name}[] = {${bytes}'\\0'};\n\n")
  endforeach()
  file(CONFIGURE OUTPUT ${header} CONTENT [[
#pragma once
// Made by cmake/embed_golden.cmake from the golden files named below: change
// the files, not this header.

namespace @namespace@ {

@body@}  // namespace @namespace@
]] @ONLY)
endfunction()
