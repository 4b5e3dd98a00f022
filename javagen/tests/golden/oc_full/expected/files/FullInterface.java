// ---------------------
// Interface class
// ---------------------
class FullInterface {

// output signal functions
   public void  outO() {
   System.out.println(
"O");
   }
   public void  outV(int val) {
   System.out.println(
"V: " + val);
   }
   public void  outIO() {
   System.out.println(
"IO");
   }
   public void  outM(int val) {
   System.out.println(
"M: " + val);
   }
   public void  outS(String val) {
   System.out.println(
"S: " + val);
   }
   public void  outP(Obj val) {
   System.out.println(
"P");
   }
// sensors
   public int sensorT () {
   return 0;
   }
// functions
   public boolean same (Obj arg0, Obj arg1) {
   return false;
   }
   public boolean differ (Obj arg0, Obj arg1) {
   return false;
   }
   public Obj pick (boolean arg0, Obj arg1, Obj arg2) {
   return new Obj();
   }
   public int scale (int arg0) {
   return 0;
   }
// procedures
   public void  bump (int v0,int e0) {}
}