// Built by the game_has_no_qt test, which passes only when this fails to compile.
#include <QtCore/QString>
#include <QString>
