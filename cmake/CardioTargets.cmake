# One static library per area; every library shares the Qt precompiled header.
set(CARDIO_PCH <QtCore> <QtGui> <QtWidgets> <QtSql>)

function(cardio_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql ${ARG_DEPENDS})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  target_precompile_headers(${name} PRIVATE ${CARDIO_PCH})
endfunction()

function(_cardio_test_executable name support prefix labels sources depends)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${support} ${depends})
  target_precompile_headers(${name} REUSE_FROM cardio_testsupport)
  set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(labels)
    list(APPEND properties LABELS "${labels}")
  endif()
  gtest_discover_tests(${name} TEST_PREFIX "${prefix}" PROPERTIES ${properties} DISCOVERY_TIMEOUT 60)
endfunction()

# A GoogleTest program registered with CTest; LABELS tags every case it holds.
# BOTH_BACKENDS builds the same tests a second time against PostgreSQL ("pg." names,
# label "postgres" instead of LABELS: a discovered case carries one label).
function(cardio_test name)
  cmake_parse_arguments(ARG "BOTH_BACKENDS" "" "SOURCES;DEPENDS;LABELS" ${ARGN})
  _cardio_test_executable(${name} cardio_testsupport "" "${ARG_LABELS}" "${ARG_SOURCES}" "${ARG_DEPENDS}")
  if(ARG_BOTH_BACKENDS)
    _cardio_test_executable(${name}_pg cardio_testsupport_pg "pg." "postgres" "${ARG_SOURCES}" "${ARG_DEPENDS}")
  endif()
endfunction()
