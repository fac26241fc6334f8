#pragma once

#include <span>

/// Cells of a grid that is stored row after row, the top row first. `cols` must be positive.
namespace Zendric::GridIndex {

/// In place of a neighbour that would lie off the grid, and of any of a negative index.
inline constexpr int kNone = -1;

int GetRow(int currentIndex, int rows, int cols);
int GetColumn(int currentIndex, int rows, int cols);
int GetIndex(int RowIndex, int ColumnIndex, int rows, int cols);

int Up(int i, int rows, int cols);
int Down(int i, int rows, int cols);
int Left(int i, int rows, int cols);
int Right(int i, int rows, int cols);
int UpLeft(int i, int rows, int cols);
int UpRight(int i, int rows, int cols);
int DownLeft(int i, int rows, int cols);
int DownRight(int i, int rows, int cols);

/// Puts the neighbours that exist at the front of `aroundIndex`, clockwise from the top.
void Around(int i, int rows, int columns, std::span<int, 8> aroundIndex, int& count);

}  // namespace Zendric::GridIndex
