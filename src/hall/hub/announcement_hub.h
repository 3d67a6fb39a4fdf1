// The hub's announcement, whether there is a new one and showing it, and the customer-service text. A screen that uses
// these includes this header and calls `Announcements()`.
#pragma once

#include "hall/hub/hub_feature.h"

namespace coral {

class AnnouncementHub : public HubFeature {
 public:
  void SendAnnouncement();
  void CheckAnnouncement();
  bool GetAnnouncementHasNew() const { return has_new_announcement; }
  void GetService();

  // The field, in the form screens read it.
  bool has_new_announcement = false;

 protected:
  void Listen(BaseModule& hub) override;
  void Reset() override { has_new_announcement = false; }
};

AnnouncementHub& Announcements();

}  // namespace coral
