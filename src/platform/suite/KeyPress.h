#pragma once

// Key conversion for text boxes.
class KeyPress {
public:
    // The key code to use instead of the typed one: a small letter becomes its capital,
    // every other key stays as it is. The code passed in is changed to the same value.
    int AllUppers(int& keyCode);
};
