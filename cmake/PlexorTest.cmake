# plexor_add_test(<name> SOURCES <files...> LIBS <targets...>)
# Every test is a Qt Test executable run offscreen with United States settings. A window
# test program links a tier and the one main that runs each of its registered classes.
function(plexor_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  if("plexor_test_calc_tier" IN_LIST T_LIBS OR "plexor_test_shell_tier" IN_LIST T_LIBS)
    target_sources(${name} PRIVATE $<TARGET_OBJECTS:plexor_test_main>)
    target_link_libraries(${name} PRIVATE Qt6::Widgets)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests-bin)
  # The tier's compiled Qt headers where the test links a tier; Qt Test's alone where it
  # links no Qt library of ours (a compiled header serves only the same Qt definitions).
  if(PLEXOR_PCH)
    set(_qt_free ON)
    foreach(lib ${T_LIBS})
      if(NOT lib MATCHES "_formulas$|^plexor_math$|^plexor_units_rules$")
        set(_qt_free OFF)
      endif()
    endforeach()
    if("plexor_test_calc_tier" IN_LIST T_LIBS OR "plexor_test_shell_tier" IN_LIST T_LIBS)
      target_precompile_headers(${name} REUSE_FROM plexor_test_pch_widgets)
    elseif(_qt_free)
      target_precompile_headers(${name} REUSE_FROM plexor_test_pch_core)
    endif()
  endif()
  add_test(NAME ${name} COMMAND ${name})
  # The largest window programs take four to five minutes on a loaded machine: a hang is still
  # stopped long before the run's own limit.
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=en_US.UTF-8;LC_ALL=;LC_NUMERIC=;LC_TIME=;LC_CTYPE=C.UTF-8;PLEXOR_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    TIMEOUT 900)
endfunction()

# A registry-wide test run as several programs side by side: program name_N takes the windows
# of group N of GROUPS (WINDOW_GROUP, WINDOW_GROUPS).
function(plexor_add_grouped_test name groups)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  math(EXPR _last "${groups} - 1")
  foreach(group RANGE ${_last})
    plexor_add_test(${name}_${group} SOURCES ${T_SOURCES} LIBS ${T_LIBS})
    target_compile_definitions(${name}_${group} PRIVATE WINDOW_GROUP=${group} WINDOW_GROUPS=${groups})
  endforeach()
endfunction()
