// Makes the day's report with nobody at the screen. Everything is printed in UTF-8.
#pragma once

#include "platform/ui/desktop/MessageBox.h"
#include "standin/desktop/MainWindow.h"

namespace qx::standin {

// Prints message boxes instead of showing them, for as long as it lives.
class PrintedBoxes : public MessageBoxes {
public:
    int Show(const QString& text, const QString& caption, int type) override;

private:
    Seam<MessageBoxes>::Replacement FReplacement{MessageBoxSeam(), *this};
};

// Opens the automatic window, presses its button and prints its log and its row. True when nothing failed and the back
// end has the day's files on record, from this run or an earlier one.
bool ReportNow(MainWindow& mainWindow, BackEnd& bank);

} // namespace qx::standin
