#include "core/state/game_state.h"

bool nameMissing(const QString &name)
{
    // "compares less than or equal to a single blank" after trimming
    const QString t = trimBlanks(name);
    return t.isEmpty() || t <= QStringLiteral(" ");
}
