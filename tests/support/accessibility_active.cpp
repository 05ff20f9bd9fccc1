#include "accessibility_active.h"

#include <QAccessible>

// Qt turns accessibility on from its platform plugin only (the AT-SPI bridge
// does, when a screen reader listens); the offscreen plugin the tests run on
// never does, and QAccessible::setActive only tells observers. The switch is
// QPlatformAccessibility::setActive, exported as private API with no headers
// on this system: these declarations name just the three exported members it
// takes, and nothing here is compiled into the game.
class QPlatformAccessibility
{
public:
    void setActive(bool active);
};

class QPlatformIntegration
{
public:
    QPlatformAccessibility *accessibility() const;
};

class QGuiApplicationPrivate
{
public:
    static QPlatformIntegration *platform_integration;
};

bool turnAccessibilityOn()
{
    if (QPlatformIntegration *integration = QGuiApplicationPrivate::platform_integration)
        if (QPlatformAccessibility *accessibility = integration->accessibility())
            accessibility->setActive(true);
    return QAccessible::isActive();
}
