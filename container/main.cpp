// vellum-container [DOCUMENT]: a compound document of embedded and linked
// objects, reached through the object protocol on the session bus. A
// DOCUMENT that does not exist yet is a new document saved under that name.

#include "ContainerWindow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ContainerWindow window;
    if (argc > 1)
        window.OpenDocument(QString::fromLocal8Bit(argv[1]));
    window.show();
    return app.exec();
}
