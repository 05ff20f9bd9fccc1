#include "catalog/phrase_picker.h"

#include "state/game_state.h"
#include "platform/random_source.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <unordered_set>

namespace {

using Text = std::string_view;

// The texts of the history, for looking a candidate up. An emptied entry
// (all zero characters) holds no phrase and is left out.
std::unordered_set<Text> playedTexts(const GameState &state)
{
    std::unordered_set<Text> played;
    const int used = std::min(state.usedPhraseCount, HistorySize);
    played.reserve(static_cast<size_t>(used));
    for (int k = 0; k < used; ++k) {
        const QByteArray &entry = state.usedPhrases[k].bytes();
        if (entry.size() == CatalogFile::TextLength && entry.count('\0') != entry.size())
            played.insert(Text(entry.constData(), CatalogFile::TextLength));
    }
    return played;
}

// Looks one text up in the history, entry by entry: cheaper than building
// a set when only one draw is checked.
bool wasPlayed(const GameState &state, const char *text)
{
    const int used = std::min(state.usedPhraseCount, HistorySize);
    for (int k = 0; k < used; ++k) {
        const QByteArray &entry = state.usedPhrases[k].bytes();
        if (entry.size() == CatalogFile::TextLength && std::memcmp(entry.constData(), text, CatalogFile::TextLength) == 0)
            return true;
    }
    return false;
}

void emptyHistory(GameState &state)
{
    for (FixedText &entry : state.usedPhrases)
        entry.clear();
}

} // namespace

void PhrasePicker::clear()
{
    m_candidates.clear();
    m_selected = -1;
}

FileResult PhrasePicker::readCategory(const GameFolder &folder, const QString &name, int category)
{
    m_selected = -1;
    return CatalogFile::readCategory(folder, name, category, CatalogFile::FirstPhraseRecord, m_candidates);
}

QString PhrasePicker::candidate(int position) const
{
    if (position < 0 || position >= count())
        return {};
    return m_candidates.text(position);
}

int PhrasePicker::draw(GameState &state, RandomSource &random)
{
    const int n = count();
    if (n == 0)
        return -1;
    random.seedFromClock();
    const auto draw = [&random](int size) {
        return std::clamp(static_cast<int>(std::floor(size * random.next())), 0, size - 1);
    };
    int position = draw(n);
    if (wasPlayed(state, m_candidates.data(position))) {
        const std::unordered_set<Text> played = playedTexts(state);
        // A repeat. Drawing again until a fresh phrase comes up would cost a
        // draw per phrase played, and a category of a great many phrases, all
        // played, would keep the game waiting. One pass finds the fresh ones
        // and the next draw picks among them; only when there is none is the
        // history emptied, and the draw picks among all.
        m_fresh.clear();
        for (int i = 0; i < n; ++i) {
            if (!played.contains(Text(m_candidates.data(i), CatalogFile::TextLength)))
                m_fresh.push_back(i);
        }
        if (m_fresh.empty()) {
            emptyHistory(state);
            position = draw(n);
        } else {
            position = m_fresh[static_cast<size_t>(draw(static_cast<int>(m_fresh.size())))];
        }
    }
    m_selected = position;
    const QByteArray phrase = m_candidates.bytes(position);
    state.currentPhrase.storeBytes(phrase);

    // The history keeps its count across emptying; only when it has no room
    // left does it start again from its first entry.
    if (state.usedPhraseCount >= HistorySize) {
        emptyHistory(state);
        state.usedPhraseCount = 0;
    }
    state.usedPhrases[static_cast<size_t>(state.usedPhraseCount)].storeBytes(phrase);
    ++state.usedPhraseCount;
    return position;
}
