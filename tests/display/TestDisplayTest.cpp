// The one display all window tests share must not reset when its last
// client leaves: a reset drops every connection still being set up, and the
// test program whose connection it was aborts before running a test.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

namespace {

struct Disconnect {
  void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

Connection Connect() {
  Connection c(xcb_connect(nullptr, nullptr));
  if (xcb_connection_has_error(c.get()) != 0) return nullptr;
  return c;
}

xcb_window_t RootOf(xcb_connection_t* c) {
  return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

constexpr const char* kMarkName = "TEST_DISPLAY_MARK";

}  // namespace

// A reset clears the root window's properties: a mark left by the last
// client must still be there for the next one.
TEST(TestDisplay, KeepsItsStateWhenTheLastClientLeaves) {
  const std::string mark = "left by " + std::to_string(::getpid());
  {
    Connection first = Connect();
    ASSERT_TRUE(first) << "no display to connect to";
    const xcb_atom_t atom = Atom(first.get(), kMarkName);
    ASSERT_NE(atom, XCB_ATOM_NONE);
    xcb_change_property(first.get(), XCB_PROP_MODE_REPLACE, RootOf(first.get()), atom,
                        XCB_ATOM_STRING, 8, mark.size(), mark.data());
    std::free(xcb_get_input_focus_reply(first.get(), xcb_get_input_focus(first.get()), nullptr));
  }
  // Give a resetting server time to finish before coming back.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));

  Connection next = Connect();
  ASSERT_TRUE(next) << "the display dropped the next connection";
  const xcb_atom_t atom = Atom(next.get(), kMarkName);
  const xcb_window_t root = RootOf(next.get());
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(
          next.get(), xcb_get_property(next.get(), 0, root, atom, XCB_ATOM_STRING, 0, 64), nullptr),
      &std::free);
  ASSERT_TRUE(reply);
  const std::string found(static_cast<const char*>(xcb_get_property_value(reply.get())),
                          xcb_get_property_value_length(reply.get()));
  xcb_delete_property(next.get(), root, atom);
  std::free(xcb_get_input_focus_reply(next.get(), xcb_get_input_focus(next.get()), nullptr));
  EXPECT_EQ(found, mark) << "the display reset when its last client left";
}
