// A small Windows program the Wine tests run beside the toy, to look at what the toy does to
// the system from another process, as another program on a parent's Windows would see it.
//   winprobe mutex NAME   exit 0 when a kernel object NAME exists (the toy runs), 1 when not
//   winprobe keys TITLE   a window titled TITLE that prints each key it gets ("down 0x5B"),
//                         one line each, until it is closed
//   winprobe texts TITLE  every visible window whose title starts with TITLE (an installer's
//                         page, a message box): its title, then the texts of its visible
//                         controls, one line each; exit 1 when there is no such window
// Plain Win32, no Qt: it must not share anything with the program it looks at.
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

int probeMutex(const wchar_t *name)
{
    HANDLE handle = CreateMutexW(nullptr, FALSE, name);
    const bool existed = handle && GetLastError() == ERROR_ALREADY_EXISTS;
    if (handle)
        CloseHandle(handle);
    return existed ? 0 : 1;
}

LRESULT CALLBACK keyWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        std::printf("down 0x%02X\n", unsigned(wParam));
        std::fflush(stdout);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

int logKeys(const wchar_t *title)
{
    WNDCLASSW windowClass {};
    windowClass.lpfnWndProc = keyWindow;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"winprobe";
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    RegisterClassW(&windowClass);
    HWND window = CreateWindowW(L"winprobe", title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300,
        nullptr, nullptr, windowClass.hInstance, nullptr);
    if (!window)
        return 2;
    std::printf("ready\n");
    std::fflush(stdout);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

BOOL CALLBACK printText(HWND control, LPARAM)
{
    wchar_t text[512];
    if (IsWindowVisible(control) && GetWindowTextW(control, text, 512) > 0)
        std::printf("%ls\n", text);
    return TRUE;
}

struct WindowSearch
{
    const wchar_t *title;
    int found;
};

BOOL CALLBACK printTextsIfTitled(HWND window, LPARAM search)
{
    auto *s = reinterpret_cast<WindowSearch *>(search);
    wchar_t title[512];
    if (IsWindowVisible(window) && GetWindowTextW(window, title, 512) > 0
        && std::wcsncmp(title, s->title, std::wcslen(s->title)) == 0) {
        ++s->found;
        std::printf("%ls\n", title);
        EnumChildWindows(window, printText, 0);
    }
    return TRUE;
}

int printTexts(const wchar_t *title)
{
    WindowSearch search { title, 0 };
    EnumWindows(printTextsIfTitled, reinterpret_cast<LPARAM>(&search));
    std::fflush(stdout);
    return search.found ? 0 : 1;
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    if (argc == 3 && std::wcscmp(argv[1], L"mutex") == 0)
        return probeMutex(argv[2]);
    if (argc == 3 && std::wcscmp(argv[1], L"keys") == 0)
        return logKeys(argv[2]);
    if (argc == 3 && std::wcscmp(argv[1], L"texts") == 0)
        return printTexts(argv[2]);
    std::fprintf(stderr, "usage: winprobe mutex NAME | keys TITLE | texts TITLE\n");
    return 2;
}
