#pragma once

#include <QChar>
#include <QString>

// A message of two lines, joined as every message box of the game joins
// them: with a carriage return.
inline QString twoLines(const QString &first, const QString &second)
{
    return first + QChar(13) + second;
}
