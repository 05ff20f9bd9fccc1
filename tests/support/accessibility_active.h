#pragma once

// Turns Qt's accessibility on in a test, as a screen reader does when it
// starts: only then does QAccessible::updateAccessibility hand events to an
// update handler. Answers whether it is on. Call after the QApplication is made.
bool turnAccessibilityOn();
