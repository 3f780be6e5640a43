#pragma once

#include <thread>

namespace zelvo::shell {

// Loads the system's font configuration on a thread of its own while it lives. Before the
// window's first text can be laid out that load takes about 10 ms; it needs nothing of Qt, so it
// can run while the application connects to the display. Start one before the QApplication and
// end it before the first widget, so nothing of Qt's own font set-up runs beside it.
class FontPreload {
public:
    FontPreload();
    ~FontPreload();
    FontPreload(const FontPreload&) = delete;
    FontPreload& operator=(const FontPreload&) = delete;

    void Wait();

private:
    void* library_ = nullptr;
    std::thread thread_;
};

}  // namespace zelvo::shell
