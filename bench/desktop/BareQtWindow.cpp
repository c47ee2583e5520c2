// The floor for a Qt 6 program's start: an application with one window that
// shows a file in a plain text box, and nothing else.

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QPlainTextEdit editor;
    if (argc > 1) {
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (file.open(QIODevice::ReadOnly))
            editor.setPlainText(QString::fromLocal8Bit(file.readAll()));
    }
    editor.resize(640, 480);
    editor.show();
    return application.exec();
}
