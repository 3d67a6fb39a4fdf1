-- 点点乐: a very small portrait inner game. It shows a screen, pulses the button, counts taps, asks the server to
-- record each one and leaves to the hall when the player taps "返回大厅".

local TapGame = {}
local kModule, kTapPid, kTapAckPid = 20, 1, 2

function TapGame:Open()
  self.taps = 0
  self.screen = Game.LoadPrefab("UIPrefab/TapGame"):Instantiate(nil)
  self.screen:Child("btnTap"):DOScale(1.1, 0.4):SetLoops(-1, LoopType.Yoyo):SetEase(Ease.InOutSine)
  QelExtension.OvixClickLuaBehaviour.Bind(self.screen:Child("btnTap"), self)
  QelExtension.OvixClickLuaBehaviour.Bind(self.screen:Child("btnBack"), function() TapGame:Leave() end)
  self:Redraw()
end

function TapGame:OnPointerClick(event)
  local request = NetBinaryWriterProxy.New(kModule, kTapPid)
  request:WriteInt32(self.taps + 1)
  request:Send()
end

function TapGame:Redraw()
  self.screen:Child("txtScore"):GetLabel():SetText("得分：" .. self.taps)
end

function TapGame:Leave()
  if self.screen and self.screen:IsAlive() then self.screen:Destroy() end
  self.screen = nil
  AppRoot.Get():GameToHall()
end

function OnReceiveNetData(reader)
  if reader.ModuleId ~= kModule or reader.ProtocolId ~= kTapAckPid then return end
  TapGame.taps = reader:ReadInt32()
  if TapGame.screen then TapGame:Redraw() end
end

TapGame:Open()
return TapGame
