#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/binio.h"
#include "qt/mainwindow.h"
#include "wiring/hooks.h"

namespace {

// Without a display Qt ends the program with a page of plugin messages and the advice to
// reinstall it. Say in one line what is missing and how to run the program on a machine
// without a screen instead.
[[noreturn]] void NoDisplay(const std::string& why, const char* program) {
    std::fprintf(stderr,
                 "%s needs a display to open its window: %s (on a server without one, start it "
                 "under a virtual display: xvfb-run -a %s)\n",
                 program, why.c_str(), program);
    std::fflush(stderr);
    std::_Exit(1);
}

const char* g_program = "vantrel";

// While the display is being opened, Qt's messages are held back: a failure to open it ends in
// Qt's fatal message, which is replaced by the one line above; when the display opens, the held
// messages are passed on as Qt would have shown them.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};
QList<HeldMessage> g_held;
QtMessageHandler g_qtHandler = nullptr;
bool g_holding = false;

void HoldWhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const QByteArray display = qgetenv("DISPLAY");
        NoDisplay(display.isEmpty() ? std::string("none could be opened")
                                    : "the display \"" + display.toStdString() + "\" could not be opened",
                  g_program);
    }
    g_held.append(HeldMessage{type, context.file, context.function, context.category,
                               context.line, text});
}

// Runs once the application object has opened its display.
void PassHeldMessagesOn() {
    if (!g_holding) return;
    g_holding = false;
    qInstallMessageHandler(g_qtHandler);
    for (const HeldMessage& m : g_held) {
        const QMessageLogContext context(m.file.isEmpty() ? nullptr : m.file.constData(), m.line,
                                         m.function.isEmpty() ? nullptr : m.function.constData(),
                                         m.category.isEmpty() ? nullptr : m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
    g_held.clear();
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(PassHeldMessagesOn)

int main(int argc, char** argv) {
    if (argc > 0 && argv[0] && *argv[0]) g_program = argv[0];
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        NoDisplay("none is set (DISPLAY and WAYLAND_DISPLAY are empty)", g_program);

    // A save past the file-size limit fails with its message; it does not end the program.
    vantrel::LetWritesFailAtTheFileSizeLimit();
    vantrel::InstallHooks();
    g_holding = true;
    g_qtHandler = qInstallMessageHandler(HoldWhileOpening);
    return vantrel::qt::RunProgram(argc, argv);
}
