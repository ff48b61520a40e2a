#pragma once

#include <cstdint>
#include <string>

namespace pelorin {

// Elements the rules show, hide and move. Indexed elements (houses, life
// balls) take their index; the others ignore it.
enum class Element { LabM, LabBob, PicWa, PicBall, Picbg };

// Labels whose caption the rules set.
enum class Caption { LabM, Label2, Label1, LabKey };

enum class Timer { Timer1, Timer3 };

enum class Sprite { Plane, Explosion };

// Everything the rules do to the world goes through this interface: the main
// window implements it, the tests record it.
class ViewInterface {
public:
    virtual ~ViewInterface() = default;

    virtual void setVisible(Element element, int index, bool visible) = 0;
    // Moves the plane or missile label's top-left to (x, y) in playfield pixels.
    virtual void move(Element element, float x, float y) = 0;
    virtual void setCaption(Caption caption, const std::string &text) = 0;
    virtual void setModeChecked(int mode, bool checked) = 0;

    virtual void setTimerEnabled(Timer timer, bool enabled) = 0;
    virtual void setTimerInterval(Timer timer, int milliseconds) = 0;

    // Keyboard focus to the top bar, and every key of the window to the rules.
    virtual void focusTopBarAndPreviewKeys() = 0;

    // The playfield's back buffer: back to the background alone, or a sprite
    // painted mask-then-image with its top-left at (x, y), clipped at the edges.
    virtual void clearPlayfield() = 0;
    virtual void drawSprite(Sprite sprite, int x, int y) = 0;

    virtual void playSound(int number) = 0;

    // Blocks the event thread; then lets the window handle pending events and
    // repaint. Key presses and menu picks may run inside processEvents().
    virtual void pause(int milliseconds) = 0;
    virtual void processEvents() = 0;

    virtual void showHighScores(int grd, std::int32_t fcount) = 0;
};

} // namespace pelorin
