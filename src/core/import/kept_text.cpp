/*
 * Stores at most `m_limit` characters but counts on past them; trailing white space joins the
 * length only once another character follows, so text() trims by cutting to `m_length`.
 */
#include "core/import/kept_text.h"

void KeptText::append(QStringView part)
{
    if (m_seen == 0) {
        qsizetype first = 0;
        while (first < part.size() && part.at(first).isSpace())
            ++first;
        part = part.mid(first);
    }
    if (part.isEmpty())
        return;
    const qsizetype room = m_limit - m_kept.size();
    if (room > 0)
        m_kept.append(part.left(room));
    qsizetype last = part.size();
    while (last > 0 && part.at(last - 1).isSpace())
        --last;
    if (last > 0)
        m_length = m_seen + last;
    m_seen += part.size();
}

void KeptText::clear()
{
    m_kept.clear();
    m_seen = 0;
    m_length = 0;
}

QString KeptText::text() const
{
    return m_kept.left(m_length);
}
