#pragma once

#include "core/game/letter_guess.h"
#include "core/state/game_state.h"

#include <QChar>
#include <QMetaType>
#include <QString>

// What the board tests of this folder share; its files are compiled together,
// so each of these is declared here once.

// A letter's outcome, as a column of a data table.
Q_DECLARE_METATYPE(LetterGuess::Outcome)

// The board as text: '.' for a hidden panel, '_' for one still to find.
inline QString boardText(const GameState &state)
{
    QString s;
    for (const BoardPanel &p : state.panels)
        s += !p.visible ? QChar(u'.') : p.caption.isEmpty() ? QChar(u'_') : p.caption.at(0);
    return s;
}
