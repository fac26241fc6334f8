/*
 * Does the index arithmetic of a grid stored row by row. The four straight steps check the
 * borders, the diagonals chain two of them, and Around collects the results that exist.
 */
#include "game/reels/GridIndex.h"

#include <initializer_list>
#include <stdexcept>

namespace Zendric::GridIndex {

int GetRow(int currentIndex, int, int cols) {
    if (cols <= 0) throw std::invalid_argument("a grid needs at least one column");
    return currentIndex / cols;
}

int GetColumn(int currentIndex, int rows, int cols) {
    // With 4 columns, index 6 is in row 1, which leaves column 6 - 4 = 2.
    return currentIndex - GetRow(currentIndex, rows, cols) * cols;
}

int GetIndex(int RowIndex, int ColumnIndex, int, int cols) {
    return ColumnIndex + RowIndex * cols;
}

int Up(int i, int, int cols) {
    return i < cols ? kNone : i - cols;
}

int Down(int i, int rows, int cols) {
    // With 3 rows of 4, index 8 gives 12 and has nothing below it, while 7 gives 11, the last
    // cell.
    return i < 0 || i + cols >= rows * cols ? kNone : i + cols;
}

int Left(int i, int rows, int cols) {
    // Without the first test, -1 would count as column -1 and step on to -2, so kNone would not
    // survive a chain of steps.
    return i < 0 || GetColumn(i, rows, cols) == 0 ? kNone : i - 1;
}

int Right(int i, int rows, int cols) {
    return i < 0 || GetColumn(i, rows, cols) == cols - 1 ? kNone : i + 1;
}

int UpLeft(int i, int rows, int cols) {
    return Left(Up(i, rows, cols), rows, cols);
}

int UpRight(int i, int rows, int cols) {
    return Right(Up(i, rows, cols), rows, cols);
}

int DownLeft(int i, int rows, int cols) {
    return Left(Down(i, rows, cols), rows, cols);
}

int DownRight(int i, int rows, int cols) {
    return Right(Down(i, rows, cols), rows, cols);
}

void Around(int i, int rows, int columns, std::span<int, 8> aroundIndex, int& count) {
    count = 0;
    for (const auto step : {Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft}) {
        // Entries from `count` on keep their old contents.
        if (const int found = step(i, rows, columns); found != kNone) aroundIndex[count++] = found;
    }
}

}  // namespace Zendric::GridIndex
