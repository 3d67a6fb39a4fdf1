/*
 * Sends the player's shots and the hits that follow. A shot first gets its provisional bullet from
 * the room, and only then is the request sent, with the bullet kept in the callback so that the
 * handler can match it to the reply. Penetrating fire has its own messages and handlers
 * throughout, for shots and for hits. The bullets belong to the room, and this code holds them
 * only until the reply.
 */
#include "account/requests/shot_requests.h"

#include "account/room_reply_handler.h"
#include "framework/core/sys_defines.h"
#include "net/protocol/room/boss.h"
#include "net/protocol/room/penetrating.h"
#include "net/protocol/room/shooting.h"

namespace coral {

using namespace kxproto;

namespace {

// A bullet whose shot is never sent would fly on for ever without an id, so it is all of them or none.
std::optional<RoomReplyHandler::Bullets> CreateAllBullets(const std::vector<CLFRShootInfo>& shots, bool is_penetrate) {
  RoomReplyHandler::Bullets bullets;
  for (const CLFRShootInfo& shot : shots) {
    // Cannons count from 1, so the first shot gets 1 and the third gets 3. Index 0 is left to the
    // single shot of SendShootReq. The size must be read before the new bullet is added.
    const auto cannon = static_cast<int32_t>(bullets.size()) + 1;
    auto bullet = RoomHandlers().CreateVirtualBulletForPlayerSelf(shot.angle, shot.lock_fish, is_penetrate, cannon);
    // If the third of four shots gets no bullet, the list holds two. Both are taken back and the
    // fourth is never tried. The null one was not added, so RemoveVirtualBullet isn't called with
    // it.
    if (!bullet) {
      for (const auto& made : bullets) RoomHandlers().RemoveVirtualBullet(made);
      return std::nullopt;
    }
    bullets.push_back(std::move(bullet));
  }
  // For no shots this is an empty list, not nullopt, so the caller goes on to send.
  return bullets;
}

}  // namespace

void ShotRequests::SendShootReq(int32_t angle, int32_t lock_fish_id, bool is_penetrate, uint8_t multiple) {
  if (!Sys().is_in_fishing_game) return;
  // The penetrating request has no field for a lock, so its bullet is made with lock 0 to match
  // what is sent.
  const auto bullet =
      RoomHandlers().CreateVirtualBulletForPlayerSelf(angle, is_penetrate ? 0 : lock_fish_id, is_penetrate, 0);
  if (!bullet) return;
  if (is_penetrate) {
    // The callback holds a shared pointer to the bullet, so the object lives at least until the
    // reply, even if the room has dropped it by then.
    Await(CLFRAcrossShootReq{.angle = angle, .multiple = multiple},
          ToRoom(&RoomReplyHandler::ProcessAcrossShootAck, angle, bullet));
  } else {
    Await(CLFRShootReq{.angle = angle, .lock_fish = lock_fish_id, .multiple = multiple},
          ToRoom(&RoomReplyHandler::ProcessShootAck, angle, bullet));
  }
}

void ShotRequests::SendCloneShootReq(const std::vector<int32_t>& angles, const std::vector<int32_t>& lock_fish_ids,
                                     bool is_penetrate, uint8_t multiple) {
  if (!Sys().is_in_fishing_game) return;
  std::vector<CLFRShootInfo> shots;
  // The lock list is read only for ordinary fire, so penetrating fire may pass an empty one.
  // Otherwise it must be at least as long as the angles: with three angles and two locks, at(2)
  // throws. That happens before any bullet is created, so none is left behind.
  for (size_t i = 0; i < angles.size(); ++i) shots.push_back({angles[i], is_penetrate ? 0 : lock_fish_ids.at(i)});
  const auto bullets = CreateAllBullets(shots, is_penetrate);
  if (!bullets) return;
  if (is_penetrate) {
    // Penetrating fire sends the bare angles, ordinary fire the pairs of angle and lock. In both,
    // bullet i belongs to angle i, so neither list may be reordered on its own.
    Await(CLFRAcrossMultiShootReq{.shoot_len = CountOf(angles), .shoot_array = angles, .multiple = multiple},
          ToRoom(&RoomReplyHandler::ProcessAcrossMultiShootAck, *bullets));
  } else {
    Await(CLFRMultiShootReq{.shoot_len = CountOf(shots), .shoot_array = shots, .multiple = multiple},
          ToRoom(&RoomReplyHandler::ProcessCloneShootAck, *bullets));
  }
}

void ShotRequests::SendHitReq(int32_t bullet_id, int32_t fish_id, const std::vector<int32_t>& related) {
  if (!Sys().is_in_fishing_game) return;
  // Both ids are kept for the handler, while the related fish are only sent.
  Await(CLFRHitReq{.bullet_id = bullet_id,
                   .fish_id = fish_id,
                   .related_fish_len = CountOf(related),
                   .related_fish_array = related},
        ToRoom(&RoomReplyHandler::ProcessHitAck, bullet_id, fish_id));
}

void ShotRequests::SendBossHitReq(int32_t bullet_id) {
  if (!Sys().is_in_fishing_game) return;
  Await(CLFRBossHitReq{.bullet_id = bullet_id}, ToRoom(&RoomReplyHandler::ProcessBossHitAck, bullet_id));
}

void ShotRequests::SendAcrossHitReq(int32_t bullet_id, int32_t fish_id, const std::vector<int32_t>& related,
                                    int64_t hit_cache) {
  if (!Sys().is_in_fishing_game) return;
  // `hit_cache` is no part of the message. It stays in the callback, so the server never sees it.
  Await(CLFRAcrossHitReq{.bullet_id = bullet_id,
                         .fish_id = fish_id,
                         .related_fish_len = CountOf(related),
                         .related_fish_array = related},
        ToRoom(&RoomReplyHandler::ProcessAcrossHitAck, bullet_id, fish_id, hit_cache));
}

void ShotRequests::SendAcrossBossHitReq(int32_t bullet_id, int64_t hit_cache) {
  if (!Sys().is_in_fishing_game) return;
  Await(CLFRAcrossBossHitReq{.bullet_id = bullet_id},
        ToRoom(&RoomReplyHandler::ProcessAcrossBossHitAck, bullet_id, hit_cache));
}

void ShotRequests::SendRobotHitRpt(int32_t bullet_id, int32_t fish_id) {
  // A report without a callback, so no handler hears what became of it.
  if (Sys().is_in_fishing_game) Tell(CLFRRobotHitRpt{.bullet_id = bullet_id, .fish_id = fish_id});
}

}  // namespace coral
