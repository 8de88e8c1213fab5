#pragma once
// The main window frmMain: every control at its designed place, the menu bar and the Edits
// popup. Each Qt event becomes one call of the program's event handlers; afterwards Sync()
// mirrors the control state back into the widgets.
#include <QMainWindow>
#include <map>
#include <memory>
#include <string>

#include "core/vary.h"

class QAction;
class QMenu;

namespace vantrel::qt {

class QtSurface;
class PicArea;
class FilterDialog;
class SettupDialog;
class HelpWindow;

// Twips to pixels at the screen's logical resolution (1440 twips to the inch).
int TwipsToPixels(double twips, double dpi);
double PixelsToTwips(double pixels, double dpi);

class MainWindow : public QMainWindow {
public:
    MainWindow(Vary& v, QtSurface& surface);
    ~MainWindow() override;

    // The load event with the program's command line; then the window opens maximized.
    void Start(const std::string& commandLine);
    // Mirrors the control state into the widgets and carries out the program's requests.
    void Sync();

    // The widget of a control by its name (pic1, entry, funkli, Command8, ...), for tests.
    QWidget* Control(const std::string& name) const;
    // A menu item by its control name.
    QAction* MenuAction(const std::string& name) const;
    PicArea* Pic() const { return pic_; }
    HelpWindow* Help() const { return help_.get(); }
    // Runs a menu item as a click on it does (triggers its action).
    void ClickMenu(const std::string& name);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;  // minimising and restoring count as resizes
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // A menu item's action: the procedure its row carries, then the window follows the state.
    void RunMenuItem(void (*handler)(Vary&));
    void BuildControls();
    void BuildMenus();
    void ApplyLayout();
    void RunResize();  // the program's Resize event, then the layout and the widgets
    void SyncOnce();
    // The steps of SyncOnce: the window's caption and colour, the text boxes, labels and
    // buttons, the layer box, the selection list, the menu items, and what the program asked
    // of the window (the edits popup, the end).
    void SyncWindow();
    void SyncBoxesLabelsButtons();
    void SyncCombo();
    void SyncList();
    void SyncMenus();
    void RunRequests();
    void SyncFocus();
    double Dpi() const;

    Vary& v_;
    QtSurface& surface_;
    QWidget* central_ = nullptr;
    PicArea* pic_ = nullptr;
    std::map<std::string, QWidget*> controls_;
    std::map<std::string, QAction*> actions_;
    QMenu* editsPopup_ = nullptr;
    std::unique_ptr<FilterDialog> filter_;
    std::unique_ptr<SettupDialog> settup_;
    std::unique_ptr<HelpWindow> help_;
    std::string appliedFocus_;
    bool syncing_ = false;
    bool pending_ = false;
    bool ending_ = false;
};

// Starts the program: the program's folder, the main window over a fresh program state, the
// event loop.
int RunProgram(int argc, char** argv);

}  // namespace vantrel::qt
