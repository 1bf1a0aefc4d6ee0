# add_project_test(name source... LIBS lib...): one GoogleTest executable, registered with CTest
# as one test. Every test runs on Qt's offscreen platform, so the real widgets work without a
# display. One process per executable keeps the suite quick: each process starts Qt once.
function(add_project_test name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} test_support GTest::gtest tarvenel_options)
  target_compile_definitions(${name} PRIVATE
    TARVENEL_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()
