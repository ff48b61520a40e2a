// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/KeyCodes.h"

#include <QTest>

#include <utility>

using pelorin::keyCodeOf;

// Table-driven checks of two free functions: keyCodeOf turns a Qt key, its modifiers and an X
// keycode into a virtual key code, and keypadDigitCodeOf gives a keypad digit's code or 0. Each
// _data slot adds columns that its partner fetches by name, so the names and types here must match
// the QFETCH lines below.
class KeyCodesTest : public QObject {
    Q_OBJECT
private slots:
    void givesTheVirtualKeyCode_data();
    void givesTheVirtualKeyCode();
    void keypadDigitsWhateverNumLockSays_data();
    void keypadDigitsWhateverNumLockSays();
};

void KeyCodesTest::givesTheVirtualKeyCode_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<quint32>("xkbKeycode");
    QTest::addColumn<int>("expected");

    // Named so the rows stay short; Ctrl and Alt wrap their single modifier in
    // Qt::KeyboardModifiers inline, so that every row streams the same column type.
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;

    // Main-row digits give 48 plus the digit (0 gives 48, 5 gives 53, 9 gives 57). An X keycode of
    // 0 is the "without X keycode" case of the rows further down.
    QTest::newRow("main-row 0") << int(Qt::Key_0) << none << 0u << 48;
    QTest::newRow("main-row 5") << int(Qt::Key_5) << none << 0u << 53;
    QTest::newRow("main-row 9") << int(Qt::Key_9) << none << 0u << 57;
    // With the keypad modifier the same Qt digits give 96 plus the digit instead: 7 gives 103. The
    // keypad's operators get codes of their own, apart from the main-row minus (189) and plus
    // (187) below.
    QTest::newRow("keypad 0") << int(Qt::Key_0) << keypad << 0u << 96;
    QTest::newRow("keypad 7") << int(Qt::Key_7) << keypad << 0u << 103;
    QTest::newRow("keypad 9") << int(Qt::Key_9) << keypad << 0u << 105;
    QTest::newRow("keypad *") << int(Qt::Key_Asterisk) << keypad << 0u << 106;
    QTest::newRow("keypad +") << int(Qt::Key_Plus) << keypad << 0u << 107;
    QTest::newRow("keypad -") << int(Qt::Key_Minus) << keypad << 0u << 109;
    QTest::newRow("keypad .") << int(Qt::Key_Period) << keypad << 0u << 110;
    QTest::newRow("keypad /") << int(Qt::Key_Slash) << keypad << 0u << 111;
    // Keypad Enter and Return both give 13.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << 0u << 13;
    // With Num Lock off, keypad 7 arrives as Key_Home, and keyCodeOf gives the navigation code 36,
    // not a digit; keypadDigitCodeOf turns the very same key into 103.
    QTest::newRow("keypad 7, Num Lock off") << int(Qt::Key_Home) << keypad << 0u << 36;
    // Letters give one code whether shifted or not: A is 65 in both rows.
    QTest::newRow("A") << int(Qt::Key_A) << none << 0u << 65;
    QTest::newRow("Z") << int(Qt::Key_Z) << none << 0u << 90;
    QTest::newRow("shifted A") << int(Qt::Key_A) << shift << 0u << 65;
    // Function keys count up from 112: F1 is 112, F5 is 116, F12 is 123.
    QTest::newRow("F1") << int(Qt::Key_F1) << none << 0u << 112;
    QTest::newRow("F5") << int(Qt::Key_F5) << none << 0u << 116;
    QTest::newRow("F12") << int(Qt::Key_F12) << none << 0u << 123;
    QTest::newRow("Return") << int(Qt::Key_Return) << none << 0u << 13;
    QTest::newRow("Space") << int(Qt::Key_Space) << none << 0u << 32;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << 0u << 8;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << none << 0u << 9;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << none << 0u << 27;
    // Each modifier key is given with its own modifier held.
    QTest::newRow("Shift") << int(Qt::Key_Shift) << shift << 0u << 16;
    QTest::newRow("Ctrl") << int(Qt::Key_Control) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0u << 17;
    QTest::newRow("Alt") << int(Qt::Key_Alt) << Qt::KeyboardModifiers(Qt::AltModifier) << 0u << 18;
    QTest::newRow("Left") << int(Qt::Key_Left) << none << 0u << 37;
    QTest::newRow("Up") << int(Qt::Key_Up) << none << 0u << 38;
    QTest::newRow("Right") << int(Qt::Key_Right) << none << 0u << 39;
    QTest::newRow("Down") << int(Qt::Key_Down) << none << 0u << 40;
    QTest::newRow("main-row minus") << int(Qt::Key_Minus) << none << 0u << 189;
    // The main-row plus is given with Shift held and gives 187, not the keypad plus's 107: the
    // keypad modifier, not the symbol, decides.
    QTest::newRow("main-row plus") << int(Qt::Key_Plus) << shift << 0u << 187;

    // Shift held over a main-row digit: X gives the physical key...
    QTest::newRow("Shift+1 with X keycode") << int(Qt::Key_Exclam) << shift << 10u << 49;
    // In these rows X keycode 10 gives the code of 1 (49), 18 gives the code of 9 (57) and 19
    // gives the code of 0 (48), whatever symbol Qt reports for the press.
    QTest::newRow("Shift+9 with X keycode") << int(Qt::Key_ParenLeft) << shift << 18u << 57;
    QTest::newRow("Shift+0 with X keycode") << int(Qt::Key_ParenRight) << shift << 19u << 48;
    // ...as on a layout whose unshifted main row is symbols (French: & for 1).
    QTest::newRow("French 1 with X keycode") << int(Qt::Key_Ampersand) << none << 10u << 49;
    // ...and without it, the US keyboard's symbols.
    QTest::newRow("Shift+1 without X keycode") << int(Qt::Key_Exclam) << shift << 0u << 49;
    // Shift+8's asterisk gives 56, not the keypad asterisk's 106, because only the Shift modifier
    // is held.
    QTest::newRow("Shift+8 without X keycode") << int(Qt::Key_Asterisk) << shift << 0u << 56;
    QTest::newRow("Shift+0 without X keycode") << int(Qt::Key_ParenRight) << shift << 0u << 48;
    // A keypad key's X keycode is not a main-row one, whatever it is.
    QTest::newRow("keypad 1 keeps its code") << int(Qt::Key_1) << keypad << 87u << 97;

    // A key with no code gives 0 rather than failing.
    QTest::newRow("a key without a code") << int(Qt::Key_unknown) << none << 0u << 0;
}

// One call of keyCodeOf per row, with all three inputs.
void KeyCodesTest::givesTheVirtualKeyCode()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(quint32, xkbKeycode);
    QFETCH(int, expected);
    QCOMPARE(keyCodeOf(key, modifiers, xkbKeycode), expected);
}

// keypadDigitCodeOf takes no X keycode: it gives 96 plus the digit for a keypad digit, reached
// either as a digit or as the navigation key over it, and 0 for any other key.
void KeyCodesTest::keypadDigitsWhateverNumLockSays_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("expected");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    // Num Lock on: the keypad's digits.
    QTest::newRow("keypad 0") << int(Qt::Key_0) << keypad << 96;
    QTest::newRow("keypad 9") << int(Qt::Key_9) << keypad << 105;
    // Num Lock off: the navigation key printed under each digit.
    const std::pair<Qt::Key, int> offRow[] = {
        {Qt::Key_Insert, 96}, {Qt::Key_End, 97},   {Qt::Key_Down, 98},  {Qt::Key_PageDown, 99},
        {Qt::Key_Left, 100},  {Qt::Key_Clear, 101}, {Qt::Key_Right, 102}, {Qt::Key_Home, 103},
        {Qt::Key_Up, 104},    {Qt::Key_PageUp, 105},
    };
    // The row name's digit is the code less 96: Key_Home gives 103, named digit 7.
    for (const auto &[key, code] : offRow)
        QTest::addRow("Num Lock off, digit %d", code - 96) << int(key) << keypad << code;
    // The same keys outside the keypad, and the keypad's other keys, are no digits.
    QTest::newRow("End of the arrow block") << int(Qt::Key_End) << none << 0;
    // Without the keypad modifier no key is a keypad digit: main-row 1 gives 0 here, although
    // keyCodeOf gives it 49.
    QTest::newRow("main-row 1") << int(Qt::Key_1) << none << 0;
    // The keypad's keys other than the ten digits and their navigation keys give 0.
    QTest::newRow("keypad Delete") << int(Qt::Key_Delete) << keypad << 0;
    QTest::newRow("keypad +") << int(Qt::Key_Plus) << keypad << 0;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << 0;
}

void KeyCodesTest::keypadDigitsWhateverNumLockSays()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, expected);
    QCOMPARE(pelorin::keypadDigitCodeOf(key, modifiers), expected);
}

// Neither function needs a window, so the test runs with only a core application.
QTEST_GUILESS_MAIN(KeyCodesTest)
#include "KeyCodesTest.moc"
