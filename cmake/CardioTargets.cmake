# One precompiled header of Qt for every library and one of Qt and GoogleTest for every test
# program (owned by the test support library): a header per target costs 150 MB of disk and a
# compile each. It holds the headers most files include, not whole modules: a header of every
# Qt class cost each compile a fifth more in loading it than it saved.
set(CARDIO_PCH
    <QString> <QStringList> <QList> <QHash> <QMap> <QSet> <QVariant> <QDate> <QDateTime> <QObject>
    <QPointer> <QRegularExpression> <QCoreApplication> <QTimer> <QEvent> <QKeyEvent> <QApplication> <QWidget> <QDialog>
    <QLayout> <QBoxLayout> <QVBoxLayout> <QHBoxLayout> <QGridLayout> <QFormLayout> <QLabel> <QLineEdit> <QPushButton> <QCheckBox> <QRadioButton> <QComboBox>
    <QGroupBox> <QTabWidget> <QTabBar> <QTextEdit> <QPlainTextEdit> <QDateTimeEdit> <QTableWidget> <QHeaderView>
    <QPainter> <QTextDocument> <QTextCursor> <QSqlQuery> <QSqlRecord> <QSqlError>)
set(CARDIO_TEST_PCH ${CARDIO_PCH} <QTest> <QSignalSpy> <QTemporaryDir> <QFile> <gtest/gtest.h>)

add_library(cardio_pch STATIC ${CMAKE_CURRENT_LIST_DIR}/pch.cpp)
target_link_libraries(cardio_pch PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql)
target_compile_options(cardio_pch PRIVATE -Wall -Wextra)
target_precompile_headers(cardio_pch PRIVATE ${CARDIO_PCH})

function(cardio_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql ${ARG_DEPENDS})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  target_precompile_headers(${name} REUSE_FROM cardio_pch)
endfunction()

# A GoogleTest program registered with CTest as one test: its cases run in one process, since
# starting a process per case cost several times the cases' own time. LABELS tags the program.
# BOTH_BACKENDS registers the program a second time against PostgreSQL ("pg." name, label
# "postgres" instead of LABELS). One case runs with the program's --gtest_filter.
# The long test programs with the seconds each takes on two cores, so that ctest starts the
# longest first on a clean clone (after a run it goes by the times it measured itself) and no
# core is left alone with a long program at the end. The display tests wait more than they
# work: started first, their waits fall beside the programs that work.
set(CARDIO_LONG_TESTS
  e2e_real_display               400
  test_reports                   350
  test_results_prints            330
  pg.test_database               270
  e2e_thread_limit               200
  pg.test_lost_commit_saves      180
  pg.test_window_lost_commit     150
  pg.test_results_registry_owner 105
  test_database                  105
  test_results_registry          100
  pg.test_results_registry        80
  test_results_registry_owner     65
  test_results_numbered           55
  pg.test_results_numbered        50
  pg.test_startup                 45
  pg.test_result_concurrency      45
  test_startup                    45)

# Gives a test its cost from the table above, when it is there.
function(cardio_test_cost test)
  list(FIND CARDIO_LONG_TESTS ${test} at)
  if(at GREATER_EQUAL 0)
    math(EXPR at "${at} + 1")
    list(GET CARDIO_LONG_TESTS ${at} seconds)
    set_tests_properties(${test} PROPERTIES COST ${seconds})
  endif()
endfunction()

include(GoogleTest)

# A test program whose cases are long walks, each registered with CTest as a test of its own
# ("name.Suite/Case", "pg.name.Suite/Case" against PostgreSQL), so that CTest spreads them over
# the cores and a failure names its case; CTest lists the cases from the program before a run.
# COST is the seconds one case takes on two cores, at most.
function(cardio_test_each_case name)
  cmake_parse_arguments(ARG "" "COST" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE cardio_testsupport ${ARG_DEPENDS})
  target_precompile_headers(${name} REUSE_FROM cardio_testsupport)
  gtest_discover_tests(${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" COST ${ARG_COST})
  gtest_discover_tests(${name} TEST_PREFIX pg.${name}. EXTRA_ARGS --backend=postgres DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS postgres COST ${ARG_COST})
endfunction()

function(cardio_test name)
  cmake_parse_arguments(ARG "BOTH_BACKENDS" "" "SOURCES;DEPENDS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE cardio_testsupport ${ARG_DEPENDS})
  target_precompile_headers(${name} REUSE_FROM cardio_testsupport)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
  if(ARG_BOTH_BACKENDS)
    add_test(NAME pg.${name} COMMAND ${name} --backend=postgres)
    set(pg_labels postgres ${ARG_LABELS})
    set_tests_properties(pg.${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS "${pg_labels}")
    cardio_test_cost(pg.${name})
  endif()
  cardio_test_cost(${name})
endfunction()

# A test program of workstations meeting on the server: one CTest test with both labels.
function(cardio_concurrency_test name)
  cmake_parse_arguments(ARG "" "TEST" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE cardio_testsupport ${ARG_DEPENDS})
  target_precompile_headers(${name} REUSE_FROM cardio_testsupport)
  add_test(NAME pg.${ARG_TEST} COMMAND ${name} --backend=postgres)
  set_tests_properties(pg.${ARG_TEST} PROPERTIES LABELS "postgres;concurrency" ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  cardio_test_cost(pg.${ARG_TEST})
endfunction()
