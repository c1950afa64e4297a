# Precompiled Qt headers, so a clean build on a small machine stays short: each window
# library compiles the widget headers once; the tests of a tier reuse one compiled header.
option(PLEXOR_PCH "Precompile the Qt headers" ON)

# Qt Test names each test's own folders in two definitions (for QFINDTESTDATA, which no test
# uses); they would make one compiled header unusable by tests of other folders.
if(PLEXOR_PCH)
  get_target_property(_plexor_test_defs Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
  list(FILTER _plexor_test_defs EXCLUDE REGEX "^QT_TESTCASE_")
  set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${_plexor_test_defs}")
endif()

# plexor_precompile(<targets...>): the widget headers, compiled once and reused by every
# library. A compiled header weighs about 160 MB; one per library filled a small CI disk.
function(plexor_precompile)
  if(NOT PLEXOR_PCH)
    return()
  endif()
  if(NOT TARGET plexor_pch_widgets)
    add_library(plexor_pch_widgets OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch/anchor.cpp)
    target_link_libraries(plexor_pch_widgets PRIVATE Qt6::Widgets)
    set_target_properties(plexor_pch_widgets PROPERTIES AUTOMOC OFF)
    target_precompile_headers(plexor_pch_widgets PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/widgets.h)
  endif()
  foreach(t ${ARGN})
    target_precompile_headers(${t} REUSE_FROM plexor_pch_widgets)
  endforeach()
endfunction()

# plexor_test_pch(<name> <header> <libs...>): a compiled header for tests linking <libs>.
function(plexor_test_pch name header)
  if(NOT PLEXOR_PCH)
    return()
  endif()
  add_library(${name} OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch/anchor.cpp)
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARGN})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  target_precompile_headers(${name} PRIVATE ${CMAKE_SOURCE_DIR}/${header})
endfunction()
