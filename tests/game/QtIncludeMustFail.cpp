// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Built by the game_has_no_qt test, which passes only when this fails to compile.
#include <QtCore/QString>
#include <QString>
