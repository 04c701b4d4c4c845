# Reads scenario_list.txt, the one list of host-simulator scenarios, for both
# build trees: the win32 tree makes hostsim's table from it, the native tree
# the Wine tests.
#
# hostsim_read_scenarios() sets, in the caller's scope:
#   hostsim_scenarios                 every NAME, in the order of the list
#   hostsim_scenario_<NAME>_function  its C++ function
#   hostsim_scenario_<NAME>_kind      plain, window or helper
#   hostsim_scenario_<NAME>_timeout   its test's timeout in seconds, or empty
#   hostsim_scenario_<NAME>_summary   the one-line description for the usage text
# and reruns CMake whenever the list changes.

set(hostsim_scenario_list_file ${CMAKE_CURRENT_LIST_DIR}/scenario_list.txt)

function(hostsim_read_scenarios)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${hostsim_scenario_list_file})
  file(STRINGS ${hostsim_scenario_list_file} lines)
  set(names "")
  set(functions "")
  set(line_number 0)
  foreach(line IN LISTS lines)
    math(EXPR line_number "${line_number} + 1")
    if(line MATCHES "^[ ]*(#.*)?$")
      continue()
    endif()
    if(NOT line MATCHES "^([a-z0-9-]+) +([A-Za-z0-9_]+) +(plain|window|helper)( +timeout=[0-9]+)? +([^ ].*)$")
      message(FATAL_ERROR "${hostsim_scenario_list_file}:${line_number}: not NAME FUNCTION "
                          "plain|window|helper [timeout=SECONDS] DESCRIPTION:\n  ${line}")
    endif()
    set(name ${CMAKE_MATCH_1})
    set(function ${CMAKE_MATCH_2})
    set(kind ${CMAKE_MATCH_3})
    set(summary "${CMAKE_MATCH_5}")
    string(REGEX REPLACE "^ +timeout=" "" timeout "${CMAKE_MATCH_4}")
    if(name IN_LIST names)
      message(FATAL_ERROR "${hostsim_scenario_list_file}:${line_number}: scenario ${name} listed twice")
    endif()
    if(function IN_LIST functions)
      message(FATAL_ERROR "${hostsim_scenario_list_file}:${line_number}: function ${function} listed twice")
    endif()
    list(APPEND names ${name})
    list(APPEND functions ${function})
    set(hostsim_scenario_${name}_function ${function} PARENT_SCOPE)
    set(hostsim_scenario_${name}_kind ${kind} PARENT_SCOPE)
    set(hostsim_scenario_${name}_timeout "${timeout}" PARENT_SCOPE)
    set(hostsim_scenario_${name}_summary "${summary}" PARENT_SCOPE)
  endforeach()
  if(NOT names)
    message(FATAL_ERROR "${hostsim_scenario_list_file} lists no scenario")
  endif()
  set(hostsim_scenarios ${names} PARENT_SCOPE)
endfunction()
