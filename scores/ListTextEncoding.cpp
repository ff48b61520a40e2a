// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HighScoreList.h"

#include <QList>
#include <QStringDecoder>

#include <optional>
#include <string_view>

// Lists written in the GBK encoding by older copies of the game are still
// read. Many two-character Chinese names in GBK are also valid UTF-8 (小英 is
// D0 A1 D3 A2, which UTF-8 reads as "СӢ"), so the bytes alone do not tell:
// the two readings are weighed, word by word, for the whole file.

namespace pelorin {

namespace {

enum class Script { Latin, Greek, Cyrillic, Other, Rare };

// The script of a letter of a two-byte UTF-8 character (below U+0800). Rare
// are the letters no name is written in: phonetic signs, Latin Extended-B,
// the rarer Greek and the Cyrillic letters of other languages than the
// common ones.
Script scriptOf(char16_t c)
{
    if (c < 0x80)
        return Script::Latin;
    if (c >= 0xc0 && c <= 0x17f && c != 0xd7 && c != 0xf7)
        return Script::Latin;
    if (c >= 0x386 && c <= 0x3ce)
        return Script::Greek;
    if (c >= 0x400 && c <= 0x45f)
        return Script::Cyrillic;
    if (c >= 0x530)
        return Script::Other; // Armenian, Hebrew, Arabic and the others: letters as they come
    return Script::Rare;
}

bool isVowel(char16_t c, Script script)
{
    static const std::u16string_view greek = u"αεηιουωάέήίόύώϊϋΐΰΑΕΗΙΟΥΩΆΈΉΊΌΎΏ";
    static const std::u16string_view cyrillic = u"аеёиоуыэюяіїєАЕЁИОУЫЭЮЯІЇЄ";
    if (script == Script::Greek)
        return greek.find(c) != std::u16string_view::npos;
    if (script == Script::Cyrillic)
        return cyrillic.find(c) != std::u16string_view::npos;
    return true;
}

// Could this word (a run of letters with at least one beyond ASCII) be part
// of a name typed in UTF-8? Its letters are of one script, none of them rare;
// a Latin word has plain letters beside its accented ones, a Greek or
// Cyrillic word has a vowel.
bool plausibleWord(QStringView word)
{
    std::optional<Script> script;
    bool asciiLetter = false;
    bool vowel = false;
    for (QChar letter : word) {
        const char16_t c = letter.unicode();
        const Script own = scriptOf(c);
        if (own == Script::Rare || (script && *script != own))
            return false;
        script = own;
        asciiLetter = asciiLetter || c < 0x80;
        vowel = vowel || isVowel(c, own);
    }
    if (script == Script::Latin)
        return asciiLetter;
    return vowel;
}

struct Utf8Words {
    int plausible = 0;
    int implausible = 0;
};

// Counts the words of the UTF-8 reading that hold letters beyond ASCII; a
// sign beyond ASCII that is not a letter counts as an implausible word.
Utf8Words weighUtf8Reading(const QString &text)
{
    Utf8Words words;
    qsizetype start = -1;
    bool beyondAscii = false;
    auto endWord = [&](qsizetype end) {
        if (start >= 0 && beyondAscii)
            ++(plausibleWord(QStringView(text).mid(start, end - start)) ? words.plausible : words.implausible);
        start = -1;
        beyondAscii = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isLetter()) {
            if (start < 0)
                start = i;
            beyondAscii = beyondAscii || c.unicode() >= 0x80;
            continue;
        }
        endWord(i);
        if (c.unicode() >= 0x80 && c != QChar(0xfeff))
            ++words.implausible;
    }
    endWord(text.size());
    return words;
}

bool isChineseCharacter(char32_t c)
{
    return (c >= 0x4e00 && c <= 0x9fff) || (c >= 0x3400 && c <= 0x4dbf) || (c >= 0xf900 && c <= 0xfaff);
}

// The GBK reading makes Chinese text: every character beyond ASCII is a
// Chinese character, and no word mixes them with ASCII letters (as "José"
// read as GBK does: "Jos茅").
bool chineseReading(const QString &text)
{
    bool asciiLetterBefore = false;
    bool chineseBefore = false;
    for (char32_t c : text.toUcs4()) {
        if (c < 0x80) {
            const bool letter = (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
            if (letter && chineseBefore)
                return false;
            asciiLetterBefore = letter;
            chineseBefore = false;
            continue;
        }
        if (!isChineseCharacter(c) || asciiLetterBefore)
            return false;
        chineseBefore = true;
    }
    return true;
}

// Has the UTF-8 reading a character of three bytes or more (Chinese in UTF-8
// among them)? GBK's two-byte characters only ever read as two-byte ones.
bool beyondTwoBytes(const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x800)
            return true;
    }
    return false;
}

} // namespace

QString decodeListText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    QStringDecoder gb18030("GB18030");
    if (!gb18030.isValid())
        return text; // Qt built without ICU: keep UTF-8 with replacement characters
    if (utf8.hasError())
        return gb18030.decode(bytes);
    // A file that says it is UTF-8 is (the game marks one so when its names
    // would otherwise read as GBK).
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return text;
    if (beyondTwoBytes(text))
        return text;
    const Utf8Words words = weighUtf8Reading(text);
    if (words.implausible <= words.plausible)
        return text;
    const QString chinese = gb18030.decode(bytes);
    if (gb18030.hasError() || !chineseReading(chinese))
        return text;
    return chinese;
}

} // namespace pelorin
