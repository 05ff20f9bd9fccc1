#pragma once

#include "core/files/fixed_text.h"

#include <QString>

class Prompts;
class QWidget;

// The board has 25 panels, so a phrase typed anywhere in the game holds at
// most 25 characters (PhraseLength), blanks included. A longer one is met
// with a beep and a warning, and only its first 25 characters are kept.
namespace PhraseRule {

bool overLimit(const QString &text);

// The two-line warning.
QString warningText();

// Beeps, shows the warning over `parent` and gives the first 25 characters.
QString enforce(Prompts &prompts, QWidget *parent, const QString &text);

} // namespace PhraseRule
