#pragma once

#include <QCoreApplication>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/surface.h"
#include "shell/families.h"
#include "symbols/symbol_context.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

namespace output {
class Form4;
}

namespace symbols::electrical {
class ValueDialog;
}

namespace windows {
class Form2;
class Form3;
}  // namespace windows

namespace shell {

class CanvasWidget;
class PopupReleaseRelay;
class StatusBar;

// The main window: owns the drawing state, the surface and every control on it. Its handlers
// carry the names of the controls and events they answer; they are split over files by area.
class Form1 : public QMainWindow, public symbols::SymbolContext {
    Q_OBJECT
public:
    // The client area below the menu bar, in twips.
    static constexpr double kClientWidth = 11700;
    static constexpr double kClientHeight = 7980;
    // The tool bar lies over the top of the client area.
    static constexpr double kToolBarHeight = 555;
    static constexpr char kTitleSuffix[] = " - Trellwick 2.0 ";
    static constexpr char kNewFileTitle[] = " New File ";

    Form1(platform::Dialogs& dialogs, platform::Printer& printer, QWidget* parent = nullptr);
    ~Form1() override;

    // SymbolContext
    DrawingState& state() override { return state_; }
    platform::Surface& surface() override { return surface_; }
    platform::Dialogs& dialogs() override { return dialogs_; }
    void moveMarkerToCurrentPoint() override;

    // --- What the window shows, for whoever drives it ---
    const DrawingState& state() const { return state_; }
    CanvasWidget* canvas() const { return canvas_; }
    // The menu item or tool bar button with that object name.
    QAction* action(const QString& objectName) const;
    // The marker's left and top edges in twips, as last placed.
    platform::Point markerPlace() const { return markerPlace_; }
    StatusBar* statusPanel() const { return statusBar_; }
    // The help window, the about box and the output window as they stand; null before their
    // first showing and once the user has closed them with the title-bar close box.
    windows::Form2* helpWindow() const;
    windows::Form3* aboutBox() const;
    output::Form4* outputWindow() const;
    // Ending the program. Tests put their own in place to see the end without leaving the loop.
    void setEndProgram(std::function<void()> end) { endProgram_ = std::move(end); }

    // --- Start-up (also the last step of the new-drawing reset) and the timers ---
    void Form_Load();
    void Timer1_Timer();
    void Timer2_Timer();

    // --- Keyboard ---
    void Form_KeyDown(int keyCode, int shift);
    void Form_KeyPress(int keyAscii);

    // --- Mouse tools and erase mode ---
    void Form_MouseDown(int button, double x, double y);
    void Form_MouseMove(int button, double x, double y);
    void Form_MouseUp(int button, double x, double y);
    void eraser1(double& x, double& y);
    void linee_Click();
    void lineee_Click();
    void pencil1_Click();
    void penc_Click();
    void rectan_Click();
    void rectang_Click();
    void eraser_Click();
    void eras_Click();

    // --- Symbols ---
    // Jumper and ground.
    void jumper_Click();
    void ground_Click();
    // Components.
    void resistance_Click();
    void inductance_Click();
    void capacitance_Click();
    void supply_Click();
    void battery_Click();
    void suppl(double& x, double& y);
    void batter(double& x, double& y);
    // Electrical machines, field winding and transformers.
    void acmotor_Click();
    void dcmotor_Click();
    void acgenerator_Click();
    void dcgenerator_Click();
    void armature_Click();
    void field_Click();
    void singlephase_Click();
    void centertapped_Click();
    // Bipolar and junction field-effect transistors.
    void emitter_Click();
    void base_Click();
    void collector_Click();
    void emitter1_Click();
    void base1_Click();
    void collector1_Click();
    void nchannel_Click();
    void pchannel_Click();
    // Diodes.
    void pndoide_Click();
    void npdiode_Click();
    void diode_Click();
    void tunneldiode_Click();
    void diod(double& x, double& y);
    // Logic gates.
    void and_Click();
    void or_Click();
    void nand_Click();
    void nor_Click();
    void not_Click();
    void exor_Click();
    void exnor_Click();
    void notgate(double& x, double& y);
    // Thyristors, buffer and operational amplifier.
    void SCR_Click();
    void TRIAC_Click();
    void DIAC_Click();
    void UJT_Click();
    void buffering_Click();
    void opamp_Click();
    void buffer(double& x, double& y);

    // --- Colour menus ---
    void resistancecolor_Click();
    void inductancecolor_Click();
    void capacitancecolor_Click();
    void motorcolor_Click();
    void generatorcolor_Click();
    void transformercolor_Click();
    void ar_Click();
    void field1_Click();
    void transistorcolor_Click();
    void gatescolor_Click();
    void diodescolor_Click();
    void buffercolor_Click();
    void opampcolor_Click();
    void forec_Click();
    void bc_Click();
    void foreco_Click();
    void backc_Click();

    // --- Ask Confirmation menu and the automatic jumper (menu and the key J) ---
    void m_Click();
    void g_Click();
    void tr_Click();
    void aar_Click();
    void f_Click();
    void npnt_Click();
    void pnpt_Click();
    void jfett_Click();
    void thy_Click();
    void gg_Click();
    void dii_Click();
    void buffer1_Click();
    void opamp1_Click();
    void jj_Click();

    // --- View toggles, tool box and tool bar ---
    void lll_Click();
    void sss_Click();
    void toolbox_Click();
    // The tool box: a click on an image runs its command, a move over it writes its hint.
    void Image7_Click();
    void Image15_Click();
    void Image16_Click();
    void Image17_Click();
    void Image18_Click();
    void Image19_Click();
    void Image1_Click();
    void Image2_Click();
    void Image3_Click();
    void Image4_Click();
    void Image5_Click();
    void Image20_Click();
    void Image7_MouseMove();
    void Image15_MouseMove();
    void Image16_MouseMove();
    void Image17_MouseMove();
    void Image18_MouseMove();
    void Image19_MouseMove();
    void Image1_MouseMove();
    void Image2_MouseMove();
    void Image3_MouseMove();
    void Image4_MouseMove();
    void Image5_MouseMove();
    void Image20_MouseMove();
    // The title and the frame pick the tool box up and put it down again.
    void Label1_Click();
    void Frame2_Click();
    // Runs the command of the pressed button's key (the action's data).
    void Toolbar1_ButtonClick(const QAction& button);
    // Flips the check mark of the menu item with that object name, apart from what it stands for.
    void invertCheckMark(const QString& item);

    // --- Help window and about box ---
    void htu_Click();
    void hheellpp_Click();
    void about_Click();

    // --- Document commands and the new-drawing reset ---
    void new_Click();
    void open_Click();
    void save_Click();
    void print_Click();
    void exit_Click();
    void Command4_Click();

    // --- Output window ---
    void output_Click();
    void endf();

private:
    // --- Building and showing the window ---
    void showEvent(QShowEvent* event) override;
    struct MenuItem;
    static const MenuItem kMenuItems[];

    void buildMenus();
    void buildControls();
    void buildToolBar();
    void buildToolBox();
    void setCaption(const QString& caption);
    void layOverCanvas();

    platform::Dialogs& dialogs_;
    platform::Printer& printer_;
    DrawingState state_;
    platform::Surface surface_;

    CanvasWidget* canvas_ = nullptr;
    QWidget* toolBar_ = nullptr;
    StatusBar* statusBar_ = nullptr;
    QFrame* toolBox_ = nullptr;
    QFrame* eraserOutline_ = nullptr;
    QLabel* eraseBanner_ = nullptr;
    QPushButton* command4_ = nullptr;
    QMenu* popupMenu_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;
    bool timersStarted_ = false;

    // --- Keyboard, mouse tools, erase mode and the marker ---
    void placeMarker(double left, double top);
    // The marker with its left edge at `left` and its top 300 twips above `pointY`.
    void placeMarkerAbove(double left, double pointY);
    // Pen width and banner back to normal, for a new drawing started in erase mode.
    void endEraseMode();
    platform::Point markerPlace_;
    PopupReleaseRelay* popupRelay_ = nullptr;

    // --- Symbols: the supply and battery value dialog (its controls are children of the canvas)
    symbols::electrical::ValueDialog* valueDialog_ = nullptr;

    // --- Colour menus ---
    // Opens the colour dialog on `shown`: the colour chosen, nothing when the user cancels.
    std::optional<ColourValue> chooseColour(ColourValue shown);
    // Opens the dialog on the colour last chosen in it and stores the choice in the field.
    void chooseColourInto(ColourValue DrawingState::*field);
    // The colour last chosen in the dialog, black before the first choice.
    ColourValue commonDialog3Colour_ = platform::kBlack;

    // --- Tool box and tool bar ---
    void toggleToolBoxFromToolBar();

    // --- Help window and about box: windows without an owner, created on first use ---
    // Shows the help window; with takeFocus it also takes the keyboard.
    void showHelpWindow(bool takeFocus);
    QPointer<windows::Form2> form2_;
    QPointer<windows::Form3> form3_;

    // --- Documents ---
    enum class SaveAnswer { Stop, Saved, NotSaved };
    // Asks the save question and saves on Yes: Stop on Cancel or when the save wrote nothing.
    SaveAnswer askToSave();
    // The whole of Save; true when the file was written.
    bool saveDrawing();
    void openPicture(bool afterYes);
    void closeEvent(QCloseEvent* event) override;
    std::function<void()> endProgram_ = [] { QCoreApplication::exit(0); };

    // --- Output window ---
    // The output window, created hidden when there is none.
    output::Form4& form4();
    void runOutputComputation();
    QPointer<output::Form4> form4_;
};

}  // namespace shell
