#pragma once

// Test classes share an executable per folder (tests/CMakeLists.txt,
// quibbets_test_group) and CTest runs each class in a process of its own:
//   build/tests/core/game/core_game_tests round_flow_test [Qt Test options]
// A test file ends in one of these in place of Qt's QTEST_MAIN,
// QTEST_GUILESS_MAIN or QTEST_APPLESS_MAIN, with the same meaning each
// (the application the class runs in, and its initMain()):
//   QUIBBETS_TEST_MAIN(RoundFlowTest)
//   #include "round_flow_test.moc"

#include <QTest>

namespace QuibbetsTest {
using Run = int (*)(int &argc, char **argv);
// Registers a test class under its class name and its file's name
// (round_flow_test for tests/core/game/round_flow_test.cpp).
bool add(const char *className, const char *file, Run run);
}

#define QUIBBETS_TEST_REGISTER_(TestObject, ...) \
    static int quibbetsTestRun_##TestObject(int &argc, char **argv) \
    { \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>(); \
        __VA_ARGS__ \
        TestObject tc; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return QTest::qExec(&tc, argc, argv); \
    } \
    [[maybe_unused]] static const bool quibbetsTestAdded_##TestObject = \
        QuibbetsTest::add(#TestObject, __FILE__, quibbetsTestRun_##TestObject);

// QApplication over widgets, QCoreApplication in a Qt Core-only test.
#define QUIBBETS_TEST_MAIN(TestObject) QUIBBETS_TEST_REGISTER_(TestObject, QTEST_MAIN_SETUP())
#define QUIBBETS_TEST_GUILESS_MAIN(TestObject) \
    QUIBBETS_TEST_REGISTER_(TestObject, QTEST_QAPP_SETUP(QCoreApplication))
#define QUIBBETS_TEST_APPLESS_MAIN(TestObject) QUIBBETS_TEST_REGISTER_(TestObject)
