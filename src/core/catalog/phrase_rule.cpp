/*
 * Measures a phrase in QString characters against PhraseLength and cuts it to that length;
 * enforce() beeps and warns whatever the length, so overLimit() has to be tested before it is
 * called.
 */
#include "core/catalog/phrase_rule.h"

#include "core/seams/prompts.h"

#include <QCoreApplication>

namespace PhraseRule {

bool overLimit(const QString &text)
{
    return text.size() > PhraseLength;
}

QString warningText()
{
    // "maxmimum" is the game's own spelling of this message.
    return twoLines(QCoreApplication::translate("PhraseRule", "Your Phrase is over the 25 character maxmimum."),
                    QCoreApplication::translate("PhraseRule", "Remember blank spaces count as a character."));
}

QString enforce(Prompts &prompts, QWidget *parent, const QString &text)
{
    prompts.beep();
    prompts.message(parent, warningText());
    return text.left(PhraseLength);
}

} // namespace PhraseRule
