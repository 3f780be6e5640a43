#pragma once

#include <QWidget>

namespace zelvo::shell {

// PicAbout: what the program is for, its version and the conditions of its use. It waits off
// the window's left edge and is opened and closed by moving it, nothing else.
class AboutPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kOpenLeft = 1080;  // twips

    explicit AboutPanel(QWidget* window);

    void CmdAboutExit_Click();
};

}  // namespace zelvo::shell
