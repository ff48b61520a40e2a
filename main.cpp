/*
 * Creates the Qt application under the program's name, shows the main window and runs the event
 * loop until it quits.
 */
#include "Form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pelorin"));
    QApplication::setOrganizationName(QStringLiteral("pelorin"));

    pelorin::Form1 form;
    form.show();
    return QApplication::exec();
}
