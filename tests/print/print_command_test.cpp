// File > Print, Printer Setup and Print Weight, driven from the menu with the recording printer.
#include "print_fixture.h"

#include "core/numeric.h"

namespace vantrel::test {
namespace {

using PrintCommand = PrintFixture;

TEST_F(PrintCommand, EmptyDrawingOrNoSelectionRefusesBeforeAnyDialog) {
    MenuClick(*v, "picset");
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Nothing to print!"});

    Line(0, 0, 100, 0);
    v->CurStep = 2;
    v->PrintRatio = 0.25f;
    MenuClick(*v, "picset");
    EXPECT_TRUE(dialogs.Shown("Nothing selected."));
    EXPECT_EQ(v->CurStep, 0);
    EXPECT_EQ(v->PrintRatio, 1.0f);
    EXPECT_TRUE(dialogs.inputPrompts.empty());
    EXPECT_EQ(printer.documents, 0);
}

TEST_F(PrintCommand, FirstPrintSetsUpThePrinterOnceAndPrinterSetupRenewsThePage) {
    Line(0, 0, 1200, 600);
    SelectAll();
    dialogs.printSetupAnswers.push_back(PageSetupChoice{});
    Print("1000");
    EXPECT_EQ(v->PageWidth, 11520.0f);
    EXPECT_EQ(v->PageHeight, 15120.0f);
    EXPECT_EQ(v->PageOrientation, 1);
    ASSERT_EQ(dialogs.inputPrompts.size(), 1u);
    EXPECT_EQ(printer.pagesSent, 1);

    // The second print goes straight to the scale box.
    SelectAll();
    Print("1000");
    EXPECT_EQ(printer.pagesSent, 2);
    EXPECT_TRUE(dialogs.printSetupAnswers.empty());

    // Printer Setup at any time: landscape swaps the page.
    dialogs.printSetupAnswers.push_back(PageSetupChoice{true});
    MenuClick(*v, "prtstp");
    EXPECT_EQ(v->PageWidth, 15120.0f);
    EXPECT_EQ(v->PageHeight, 11520.0f);
    EXPECT_EQ(v->PageOrientation, 2);
    // Cancel keeps the orientation last chosen.
    dialogs.printSetupAnswers.push_back(std::nullopt);
    MenuClick(*v, "prtstp");
    EXPECT_EQ(v->PageOrientation, 2);
}

TEST_F(PrintCommand, PrinterSetupTakesThePaperChosen) {
    // A3 upright is 841.89 by 1190.55 points; the recording printer leaves a quarter inch
    // all round.
    dialogs.printSetupAnswers.push_back(PageSetupChoice{true, 841.89, 1190.55});
    MenuClick(*v, "prtstp");
    EXPECT_EQ(printer.paperWidth, 841.89 * 20);
    EXPECT_EQ(v->PageWidth, static_cast<float>(1190.55 * 20 - 720));
    EXPECT_EQ(v->PageHeight, static_cast<float>(841.89 * 20 - 720));
    EXPECT_EQ(v->PageOrientation, 2);

    // The next setup opens on the paper and orientation chosen; Cancel keeps them.
    dialogs.printSetupAnswers.push_back(std::nullopt);
    MenuClick(*v, "prtstp");
    ASSERT_EQ(dialogs.printSetupPresets.size(), 2u);
    EXPECT_TRUE(dialogs.printSetupPresets[1].landscape);
    EXPECT_EQ(dialogs.printSetupPresets[1].paperWidthPt, 841.89);
    EXPECT_EQ(dialogs.printSetupPresets[1].paperHeightPt, 1190.55);
    EXPECT_EQ(v->PageWidth, static_cast<float>(1190.55 * 20 - 720));

    // The fitted scale follows the larger page: 360 inches across 23,091 twips (16.035
    // inches) less the half inch.
    Line(0, 0, 4320, 0);
    SelectAll();
    dialogs.inputAnswers.push_back(std::nullopt);
    MenuClick(*v, "picset");
    EXPECT_EQ(v->frm.calc.Text, "23.17286");
}

TEST_F(PrintCommand, PrinterSetupTakesTheMarginsChosen) {
    // Letter across with margins of one inch left and right and half an inch top and bottom.
    dialogs.printSetupAnswers.push_back(PageSetupChoice{true, 612, 792, 72, 36, 72, 36});
    MenuClick(*v, "prtstp");
    EXPECT_EQ(v->PageWidth, 15840.0f - 2880.0f);
    EXPECT_EQ(v->PageHeight, 12240.0f - 1440.0f);
    EXPECT_EQ(v->PageOrientation, 2);
    // The next setup opens on them.
    dialogs.printSetupAnswers.push_back(std::nullopt);
    MenuClick(*v, "prtstp");
    ASSERT_EQ(dialogs.printSetupPresets.size(), 2u);
    const PageSetupChoice& shown = dialogs.printSetupPresets[1];
    EXPECT_EQ(shown.marginLeftPt, 72);
    EXPECT_EQ(shown.marginTopPt, 36);
    EXPECT_EQ(shown.marginRightPt, 72);
    EXPECT_EQ(shown.marginBottomPt, 36);
    // A choice without margins keeps the printer's own: a quarter inch all round.
    dialogs.printSetupAnswers.push_back(PageSetupChoice{false, 612, 792});
    MenuClick(*v, "prtstp");
    EXPECT_EQ(v->PageWidth, 11520.0f);
    EXPECT_EQ(v->PageHeight, 15120.0f);
}

TEST_F(PrintCommand, TheChosenScaleSetsThePrintRatio) {
    // 180 inches across a page 7.5 inches wide (less the half inch): fitted 24.
    Line(0, 0, 2160, 0);
    MenuClick(*v, "prtstp");
    struct Case {
        std::string answer;
        float ratio;
    } cases[] = {{"24", 1.0f}, {"48", 0.5f}, {"96,0", 0.25f}};
    for (const auto& c : cases) {
        SelectAll();
        Print(c.answer);
        EXPECT_EQ(v->frm.calc.Text, "24") << c.answer;
        EXPECT_EQ(v->PrintRatio, c.ratio) << c.answer;
        // 120 / chosen scale: one paper inch shows `chosen` drawing inches.
        EXPECT_NEAR(v->PageScale, 120.0 / (24 / c.ratio), 1e-4) << c.answer;
    }
    EXPECT_EQ(printer.pagesSent, 3);
}

TEST_F(PrintCommand, AnAnswerOfTwoBecomesTwoPointZeroZeroZeroOne) {
    Line(0, 0, 180, 0);  // 15 inches over 7.5: fitted 2
    MenuClick(*v, "prtstp");
    for (int mode : {1, 2}) {
        v->DecimalMode = static_cast<std::int16_t>(mode);
        SelectAll();
        Print("2");
        EXPECT_EQ(v->frm.calc2.Text, mode == 1 ? "2.0001" : "2,0001");
        EXPECT_FLOAT_EQ(v->PrintRatio, 2.0f / 2.0001f);
    }
    EXPECT_EQ(printer.pagesSent, 2);
}

TEST_F(PrintCommand, ASmallerScaleIsAskedAgainOrGivenUp) {
    Line(0, 0, 2160, 0);
    Circle(5000, 5000, 10);
    v->ent.EntState[1] = EntStateCode::Sel;
    MenuClick(*v, "prtstp");

    dialogs.inputAnswers = {std::string("12"), std::string("1e300"), std::string("36")};
    dialogs.messageAnswers = {MsgResult::Ok, MsgResult::Ok};
    MenuClick(*v, "picset");
    EXPECT_EQ(std::count(dialogs.messages.begin(), dialogs.messages.end(), "Value must be larger!"), 2);
    ASSERT_EQ(dialogs.inputPrompts.size(), 3u);
    EXPECT_EQ(printer.pagesSent, 1);
    EXPECT_FLOAT_EQ(v->PrintRatio, 24.0f / 36.0f);

    // Cancel in the message box: nothing printed, the selection given back.
    v->ent.EntState[1] = EntStateCode::Sel;
    dialogs.inputAnswers = {std::string("3")};
    dialogs.messageAnswers = {MsgResult::Cancel};
    MenuClick(*v, "picset");
    EXPECT_EQ(printer.pagesSent, 1);
    EXPECT_EQ(v->ent.EntState[1], EntStateCode::On);
}

TEST_F(PrintCommand, CancelOrNonsenseInTheScaleBoxPrintsNothingAndGivesTheViewBack) {
    Line(0, 0, 100, 100);
    Line(5000, 5000, 5100, 5100);
    MenuClick(*v, "prtstp");
    for (std::optional<std::string> answer :
         {std::optional<std::string>{}, std::optional<std::string>{""},
          std::optional<std::string>{"abc"}}) {
        v->ent.EntState[1] = EntStateCode::Sel;
        dialogs.inputAnswers = {answer};
        const std::size_t before = dialogs.messages.size();
        MenuClick(*v, "picset");
        EXPECT_EQ(dialogs.messages.size(), before);
        EXPECT_EQ(v->ent.EntState[1], EntStateCode::On);
        EXPECT_EQ(v->ViewLeft, 0.0f);
        EXPECT_EQ(v->ViewRight, 1000.0f);
        EXPECT_EQ(v->ViewBottom, 800.0f);
    }
    EXPECT_EQ(printer.documents, 0);
}

TEST_F(PrintCommand, AfterAPrintNothingIsSelectedAndTheViewIsTheWindowsAgain) {
    Line(0, 0, 100, 100);
    Line(5000, 5000, 5100, 5100);
    MenuClick(*v, "prtstp");
    v->ent.EntState[1] = EntStateCode::Sel;
    Print("100");
    EXPECT_EQ(printer.pagesSent, 1);
    EXPECT_EQ(v->ent.EntState[1], EntStateCode::On);
    EXPECT_EQ(v->ent.EntState[2], EntStateCode::On);
    EXPECT_EQ(v->ViewLeft, 0.0f);
    EXPECT_EQ(v->ViewTop, 0.0f);
    EXPECT_EQ(v->ViewRight, 1000.0f);
    EXPECT_EQ(v->ViewBottom, 800.0f);
    EXPECT_EQ(dialogs.busyDepth, 0);
    // Only the selected line was printed.
    EXPECT_EQ(printer.lines.size(), 1u);
}

// Faults mended: no usable printer or a selection without extent ends with a message, never
// a division by zero or a page of undefined size; the selection stays as it was, the other
// entities as they were, and the view is the drawing area's again.
TEST_F(PrintCommand, NoPrinterOrNoExtentEndsWithAMessageAndKeepsTheSelection) {
    Line(0, 0, 100, 100);
    SelectAll();
    printer.available = false;
    dialogs.printSetupAnswers.push_back(PageSetupChoice{});
    MenuClick(*v, "picset");
    EXPECT_TRUE(dialogs.Shown("No printer is available!"));
    EXPECT_EQ(v->PageWidth, 1.0f);
    EXPECT_TRUE(dialogs.inputPrompts.empty());
    EXPECT_EQ(v->ent.EntState[1], EntStateCode::Sel);

    v->printer = nullptr;
    MenuClick(*v, "picset");
    EXPECT_EQ(std::count(dialogs.messages.begin(), dialogs.messages.end(), "No printer is available!"), 2);
    EXPECT_EQ(v->ent.EntState[1], EntStateCode::Sel);

    v->printer = &printer;
    printer.available = true;
    Point(40, 40);
    v->ent.EntState[1] = EntStateCode::On;
    v->ent.EntState[2] = EntStateCode::Sel;
    const float left = v->ViewLeft, top = v->ViewTop, right = v->ViewRight, bottom = v->ViewBottom;
    MenuClick(*v, "picset");
    EXPECT_TRUE(dialogs.Shown("The selection has no size to print!"));
    EXPECT_TRUE(dialogs.inputPrompts.empty());
    EXPECT_EQ(printer.documents, 0);
    EXPECT_EQ(v->ent.EntState[2], EntStateCode::Sel) << "the lone point stays selected";
    EXPECT_EQ(v->ent.EntState[1], EntStateCode::On);
    EXPECT_EQ(v->ViewLeft, left) << "the view is the drawing area's, not the point's";
    EXPECT_EQ(v->ViewTop, top);
    EXPECT_EQ(v->ViewRight, right);
    EXPECT_EQ(v->ViewBottom, bottom);
}

TEST_F(PrintCommand, WithoutAPrinterThePageGoesIntoThePdfFileTheUserNames) {
    printer.toFile = true;
    Line(0, 0, 100, 100);
    MenuClick(*v, "prtstp");
    SelectAll();
    dialogs.saveAnswers.push_back(std::string("/home/ann/sheet.pdf"));
    Print("100");
    ASSERT_EQ(dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(dialogs.saveRequests[0].name, "untitled.pdf");
    EXPECT_EQ(printer.outputFile, "/home/ann/sheet.pdf");
    EXPECT_EQ(printer.pagesSent, 1);

    // Cancel in the file dialog prints nothing.
    SelectAll();
    dialogs.saveAnswers.push_back(std::nullopt);
    Print("100");
    EXPECT_EQ(printer.documents, 1);
    EXPECT_EQ(v->ent.EntState[1], EntStateCode::On);
}

TEST_F(PrintCommand, APageThatCannotBeBegunOrSentIsReported) {
    Line(0, 0, 100, 100);
    MenuClick(*v, "prtstp");
    for (bool beginFails : {true, false}) {
        printer.beginOk = !beginFails;
        printer.endOk = beginFails;
        SelectAll();
        Print("100");
        EXPECT_EQ(v->ent.EntState[1], EntStateCode::On);
        EXPECT_EQ(dialogs.busyDepth, 0);
    }
    EXPECT_EQ(std::count(dialogs.messages.begin(), dialogs.messages.end(),
                         "The page could not be printed!"),
              2);
    EXPECT_EQ(printer.pagesSent, 0);

    // A page that goes into a file: why the file could not be written is shown with it.
    printer.beginOk = true;
    printer.toFile = true;
    printer.fileError = "Cannot write /home/ann/sheet.pdf: the reason";
    dialogs.messages.clear();
    dialogs.saveAnswers.push_back(std::string("/home/ann/sheet.pdf"));
    SelectAll();
    Print("100");
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{"The page could not be printed!\nCannot write /home/ann/sheet.pdf: the reason"});
}

TEST_F(PrintCommand, PrintWeightKeepsExactlyOneTick) {
    const char* items[] = {"prtwt3", "prtwt4", "prtwt2"};
    for (const char* item : items) {
        MenuClick(*v, item);
        const std::string name = item;
        EXPECT_EQ(v->frm.prtwt2.Checked, name == "prtwt2");
        EXPECT_EQ(v->frm.prtwt3.Checked, name == "prtwt3");
        EXPECT_EQ(v->frm.prtwt4.Checked, name == "prtwt4");
    }
}

}  // namespace
}  // namespace vantrel::test
