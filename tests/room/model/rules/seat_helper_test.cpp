// The table as each seat sees it: the own seat at the bottom, seats and angles turned for the far side.
#include "room/model/seat_helper.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace coral {
namespace {

// Each own seat, with where the four server seats are drawn, whether the table is turned, and one angle each way.
TEST(Seats, EachOwnSeatDrawsTheTableWithItselfAtTheBottom) {
  struct Case {
    int32_t own;
    std::array<int32_t, seat_helper::kSeats> drawn;
    bool turned;
    float shown_of_90;     // a server angle of 90 from the own seat, as drawn
    int32_t sent_of_45_7;  // a drawn angle of 45.7 as the server gets it
  };
  for (const Case& c : {Case{0, {0, 1, 2, 3}, false, 90, 45}, Case{1, {0, 1, 2, 3}, false, 90, 45},
                        Case{2, {2, 3, 0, 1}, true, 270, -135}, Case{3, {2, 3, 0, 1}, true, 270, -135}}) {
    SeatView seats;
    seats.SetMyServerSeatPosition(c.own);
    EXPECT_EQ(seats.GetMyServerSeatPosition(), c.own);
    EXPECT_EQ(seats.IsServerSeatNegative(), c.turned) << c.own;
    EXPECT_EQ(seats.GetMyClientSeatPosition(), c.drawn[c.own]) << c.own;
    EXPECT_LT(seats.GetMyClientSeatPosition(), 2) << "the own seat is at the bottom: " << c.own;
    for (int32_t seat = 0; seat < seat_helper::kSeats; ++seat) {
      EXPECT_EQ(seats.ConvertServerSeatPositionToClient(seat), c.drawn[seat]) << c.own << " " << seat;
      EXPECT_EQ(seats.ConvertClientSeatPositionToServer(c.drawn[seat]), seat) << c.own << " " << seat;
    }
    // A seat outside the table passes as it is.
    for (const int32_t outside : {-1, 4}) {
      EXPECT_EQ(seats.ConvertServerSeatPositionToClient(outside), outside) << c.own;
    }
    EXPECT_EQ(SeatView::ConvertServerAngleToDisplay(c.own, 90), c.shown_of_90) << c.own;
    EXPECT_EQ(seats.ConvertDisplayAngleToServer(45.7f), c.sent_of_45_7) << c.own;
  }
}

TEST(Seats, ASeatOutsideTheTableKeepsTheOwnSeatThatWas) {
  for (const int32_t outside : {-1, 4}) {
    SeatView seats;
    seats.SetMyServerSeatPosition(2);
    seats.SetMyServerSeatPosition(outside);
    EXPECT_EQ(seats.GetMyServerSeatPosition(), 2) << outside;
  }
}

}  // namespace
}  // namespace coral
