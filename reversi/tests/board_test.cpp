#include <gtest/gtest.h>
#include "reversi/board.h"
TEST(Board, Placeholder) { pendrio::ReversiBoard b; pendrio::ResetBoard(b); }
