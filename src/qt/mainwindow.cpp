#include "qt/mainwindow.h"

#include <QApplication>
#include <QMainWindow>

namespace vantrel::qt {

int RunProgram(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle("Vantrel 10.0");
    w.showMaximized();
    return app.exec();
}

}  // namespace vantrel::qt
