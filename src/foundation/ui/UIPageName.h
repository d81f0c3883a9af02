#pragma once
// Pages kept on the UI manager's stack; the values are those stored in the template tables.

enum class UIPageName : int {
    HomePage = 0,
    GamePage = 1,
};
