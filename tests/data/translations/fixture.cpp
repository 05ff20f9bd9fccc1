// The sources of the translations check's own check: two texts, one of
// them new to fixture_de.ts, which still holds a text these no longer have.
#include <QCoreApplication>

QString fixtureTexts()
{
    return QCoreApplication::translate("Fixture", "Hello") + QCoreApplication::translate("Fixture", "Kept");
}
